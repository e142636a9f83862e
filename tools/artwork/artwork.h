// The pictures of the game, each drawn from scratch with QPainter.
#pragma once

#include <QImage>
#include <QString>

namespace artwork {

inline constexpr int kCardWidth = 57;
inline constexpr int kCardHeight = 103;
inline constexpr int kCardBackId = 40;

// Every picture but the icon is designed in logical pixels and drawn at `density`
// device pixels each (1, 2 or 3 for denser screens): the image is `density` times
// the size given below, with the same colour keys.

// Card id = suit * 10 + rank; kCardBackId is the back. Outside the rounded
// outline every pixel is fuchsia, the colour the game treats as see-through.
QImage drawCard(int id, int density);

// A 198 x 37 "you win" banner: orange letters on pure black, the see-through colour.
QImage drawBanner(const QString& words, int density);

// 32 x 32 fanned cards with a transparent background.
QImage drawProductPicture(int density);

// 50 x 51 monogram of the maker, Kelbo.
QImage drawMakerLogo(int density);

// Square window icon, `size` pixels wide: a card before a green fringed cloth.
QImage drawAppIcon(int size);

// The same icon as a scalable drawing on a 48-unit square; false if `file` cannot be written.
bool writeAppIconSvg(const QString& file);

}  // namespace artwork
