#include "support/CardInk.h"

#include <algorithm>
#include <cmath>

#include <QPainter>

namespace tutor::test {

double inkCoverage(QRgb pixel) {
    return std::clamp((255 - qGreen(pixel)) / 235.0, 0.0, 1.0);
}

bool inked(QRgb pixel) {
    return inkCoverage(pixel) >= 0.25;
}

std::vector<QRect> inkBands(const QImage& image, const QRect& area) {
    const QRect inside = area.intersected(image.rect());
    std::vector<QRect> bands;
    bool inBand = false;
    for (int y = inside.top(); y <= inside.bottom(); ++y) {
        int left = -1, right = -1;
        for (int x = inside.left(); x <= inside.right(); ++x)
            if (inked(image.pixel(x, y))) {
                if (left < 0) left = x;
                right = x;
            }
        if (left < 0) {
            inBand = false;
        } else if (inBand) {
            bands.back() = bands.back().united(QRect(left, y, right - left + 1, 1));
        } else {
            bands.push_back(QRect(left, y, right - left + 1, 1));
            inBand = true;
        }
    }
    return bands;
}

QRect solidBox(const QImage& image, const QRect& area) {
    const QRect inside = area.intersected(image.rect());
    QRect box;
    for (int y = inside.top(); y <= inside.bottom(); ++y)
        for (int x = inside.left(); x <= inside.right(); ++x)
            if (inkCoverage(image.pixel(x, y)) >= 0.75) box = box.united(QRect(x, y, 1, 1));
    return box;
}

int differingPixels(const QImage& a, QPoint aAt, const QImage& b, QPoint bAt, QSize size) {
    int n = 0;
    for (int y = 0; y < size.height(); ++y)
        for (int x = 0; x < size.width(); ++x) {
            const QPoint pa = aAt + QPoint(x, y), pb = bAt + QPoint(x, y);
            const double inkA = a.valid(pa) ? inkCoverage(a.pixel(pa)) : 0.0;
            const double inkB = b.valid(pb) ? inkCoverage(b.pixel(pb)) : 0.0;
            if (std::abs(inkA - inkB) >= 0.5) ++n;
        }
    return n;
}

QImage blownUp(const QImage& small, QSize size, bool smooth) {
    QImage big(size, QImage::Format_RGB32);
    QPainter p(&big);
    p.setRenderHint(QPainter::SmoothPixmapTransform, smooth);
    p.drawImage(big.rect(), small);
    return big;
}

}  // namespace tutor::test
