#pragma once

#include <QIcon>
#include <QStringList>

namespace vo {

// Where the program's pictures lie among its resources.

// Card faces in card-id order, then the back.
QStringList cardPicturePaths();

// The victory banners: the Italian one, then the English one.
QStringList bannerPicturePaths();

// The window's icon, in the sizes a title bar and a task bar show: 16, 24, 32 and 48 pixels.
QIcon applicationIcon();

// The About dialog's pictures: the product's 32 x 32 picture and the maker's logo.
QString productPicturePath();
QString makerLogoPath();

}  // namespace vo
