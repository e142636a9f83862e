#pragma once

#include <QIcon>
#include <QStringList>

// Where the program's pictures lie among its resources.

// Card faces in card-id order, then the back.
QStringList cardPicturePaths();

// The victory banners: the Italian one, then the English one.
QStringList bannerPicturePaths();

// The application icon in 16, 32 and 48 pixels.
QIcon applicationIcon();
