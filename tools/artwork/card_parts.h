// Pieces the card drawing is assembled from.
#pragma once

#include <QImage>
#include <QRegion>

#include "artwork/ink.h"

namespace artwork {

// A card-sized image: fuchsia outside the rounded outline, a one-pixel dark edge,
// and the face filled in `face`. `inside` covers exactly the face pixels, in
// device pixels, so anti-aliased drawing clipped to it never blends into the fuchsia.
struct CardCanvas {
    QImage image;
    QRegion inside;
};

// The blank card at `density` device pixels per card pixel.
CardCanvas blankCard(const QColor& face, int density);

// Restricts the painter on `canvas.image` to the face pixels.
void clipToFace(QPainter& p, const CardCanvas& canvas);

// The Fante (rank 7), Cavallo (rank 8) or Re (rank 9) of a suit.
void drawCourtFigure(QPainter& p, Suit suit, int rank);

// The lattice shown on the back of every card.
void drawBackPattern(QPainter& p);

}  // namespace artwork
