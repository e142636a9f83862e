// The pictures of the game, each drawn from scratch with QPainter.
#pragma once

#include <QImage>
#include <QString>

namespace artwork {

inline constexpr int kCardWidth = 57;
inline constexpr int kCardHeight = 103;
inline constexpr int kCardBackId = 40;

// Card id = suit * 10 + rank; kCardBackId is the back. Outside the rounded
// outline every pixel is fuchsia, the colour the game treats as see-through.
QImage drawCard(int id);

// A 198 x 37 "you win" banner: orange letters on pure black, the see-through colour.
QImage drawBanner(const QString& words);

// 32 x 32 fanned cards with a transparent background.
QImage drawProductPicture();

// 50 x 51 monogram of the maker, Kelbo.
QImage drawMakerLogo();

// Square window icon: a card before a green fringed cloth.
QImage drawAppIcon(int size);

}  // namespace artwork
