#pragma once

#include <vector>

#include <QImage>
#include <QPoint>
#include <QRect>
#include <QSize>

namespace tutor::test {

// The ink of a card face's corner index, read off a picture of the card over
// white, in its device pixels.

// How much of a pixel the ink covers, 0 to 1: the black and the red ink both
// take out the green.
double inkCoverage(QRgb pixel);

// At least a quarter covered: a pixel the eye counts as part of a shape.
bool inked(QRgb pixel);

// The boxes of the runs of inked rows inside area, top to bottom, each as
// wide as its ink: on a corner, the rank and then the suit sign.
std::vector<QRect> inkBands(const QImage& image, const QRect& area);

// The box of the pixels inside area at least three quarters covered: the
// solid body of a shape, without its soft fringe.
QRect solidBox(const QImage& image, const QRect& area);

// Pixels whose ink differs by half a pixel or more between the size-sized
// region of a at aAt and that of b at bAt.
int differingPixels(const QImage& a, QPoint aAt, const QImage& b, QPoint bAt, QSize size);

// A ratio-1 picture drawn up to size, smoothed or with its pixels repeated,
// as a painter draws a picture made too small: what a crisp sign is measured
// against.
QImage blownUp(const QImage& small, QSize size, bool smooth);

}  // namespace tutor::test
