#pragma once

#include <QIcon>
#include <QStringList>

namespace vo {

// Where the program's pictures lie among its resources.

// Card faces in card-id order, then the back.
QStringList cardPicturePaths();

// The victory banners: the Italian one, then the English one.
QStringList bannerPicturePaths();

// The application icon in every size drawn: 16, 24, 32, 48, 64, 128 and 256 pixels.
QIcon applicationIcon();

// The About dialog's pictures: the product's 32 x 32 picture and the maker's logo.
QString productPicturePath();
QString makerLogoPath();

}  // namespace vo
