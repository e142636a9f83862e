#pragma once

#include <QIcon>
#include <QImage>
#include <QStringList>

#include <future>
#include <vector>

namespace vo {

// Where the program's pictures lie among its resources.

// Card faces in card-id order, then the back.
QStringList cardPicturePaths();

// The victory banners: the Italian one, then the English one.
QStringList bannerPicturePaths();

// The window's icon, in the sizes a title bar and a task bar show: 16, 24, 32 and 48 pixels.
// Its pictures are decoded on a thread of their own from construction on, while the window is
// built beside it; `take` waits for them, once.
class ApplicationIconLoad {
public:
    ApplicationIconLoad();
    QIcon take();

private:
    std::future<std::vector<QImage>> pictures_;
};

// The About dialog's pictures: the product's 32 x 32 picture and the maker's logo.
QString productPicturePath();
QString makerLogoPath();

}  // namespace vo
