#pragma once

#include "core/CardId.h"

#include <QColor>
#include <QRect>
#include <QSize>

namespace vo {

// How the table looks: the one place for its colours and sizes.

inline const QColor TableGreen(0, 128, 0);       // the cloth
inline const QColor TableBorder(255, 201, 105);  // the table's frame
inline const QColor OutlineGreen(0, 100, 0);     // the foundation outlines
inline const QColor DialogBackground(255, 232, 169);
inline const QColor DialogBorder = TableBorder;
inline const QColor DisclaimerFrame(255, 165, 0);
// The keyboard focus: a dark ring outside a bright one, so that one of them stands out on
// the cloth and on every card.
inline const QColor FocusOuterRing(0, 0, 0);
inline const QColor FocusInnerRing(255, 255, 0);

constexpr int TableBorderWidth = 2;
constexpr int OutlinePenWidth = 2;
constexpr QSize TableSize(598, 544);

constexpr QSize CardSize(57, 103);
constexpr int FocusRingWidth = 2;  // each ring of the focus frame
constexpr int FocusGap = 1;        // between the card and the inner ring
constexpr int LiftOffset = 6;      // a card held with the keys lies this far up and left
constexpr QSize BannerSize(198, 37);

// The outline of foundation slot `slot` (0..3, top to bottom) on the table.
constexpr QRect FoundationOutline(int slot) { return QRect(50, 49 + 112 * slot, 63, 109); }

}  // namespace vo
