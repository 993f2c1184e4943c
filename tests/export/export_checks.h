#pragma once
// Reading back what an export wrote: pixels, CSV values and SVG renderings.
#include <gtest/gtest.h>

#include <cstdlib>
#include <string>
#include <vector>

#include <QColor>
#include <QFile>
#include <QImage>
#include <QPainter>
#include <QSvgRenderer>

#include "export/export_formats.h"

namespace export_checks {

// Pixels that differ between two pictures of the same size (all of them if the sizes differ).
inline long long DifferingPixels(const QImage& a, const QImage& b)
{
    if (a.size() != b.size())
        return static_cast<long long>(std::max(a.width() * a.height(), b.width() * b.height())) + 1;
    const QImage x = a.convertToFormat(QImage::Format_RGB32);
    const QImage y = b.convertToFormat(QImage::Format_RGB32);
    long long differing = 0;
    for (int row = 0; row < x.height(); ++row) {
        const auto* p = reinterpret_cast<const QRgb*>(x.constScanLine(row));
        const auto* q = reinterpret_cast<const QRgb*>(y.constScanLine(row));
        for (int column = 0; column < x.width(); ++column)
            differing += (p[column] & 0xFFFFFF) != (q[column] & 0xFFFFFF);
    }
    return differing;
}

// The rows of a CSV file, split at commas; the header is the first row.
inline std::vector<std::vector<std::string>> ReadCsv(const QString& path)
{
    QFile file(path);
    std::vector<std::vector<std::string>> rows;
    if (!file.open(QIODevice::ReadOnly))
        return rows;
    for (const QByteArray& line : file.readAll().split('\n')) {
        if (line.isEmpty())
            continue;
        std::vector<std::string> cells;
        for (const QByteArray& cell : line.split(','))
            cells.push_back(cell.toStdString());
        rows.push_back(cells);
    }
    return rows;
}

// The file has exactly these columns: names in the header, and every value
// reads back (as a float, or a double) to the same number.
inline void ExpectCsvHolds(const QString& path, const std::vector<SampleColumn>& expected)
{
    const auto rows = ReadCsv(path);
    ASSERT_FALSE(rows.empty());
    std::vector<std::string> names;
    std::size_t length = 0;
    for (const SampleColumn& column : expected) {
        names.push_back(column.name);
        length = std::max(length, column.values.size());
    }
    ASSERT_EQ(rows.front(), names);
    ASSERT_EQ(rows.size(), length + 1);
    long long mismatches = 0;
    for (std::size_t c = 0; c < expected.size(); ++c) {
        for (std::size_t i = 0; i < expected[c].values.size(); ++i) {
            const std::string& cell = rows[i + 1].at(c);
            const bool same = expected[c].doubles
                                  ? std::strtod(cell.c_str(), nullptr) == static_cast<double>(expected[c].values[i])
                                  : std::strtof(cell.c_str(), nullptr) == static_cast<float>(expected[c].values[i]);
            if (!same && ++mismatches <= 3)
                ADD_FAILURE() << expected[c].name << "[" << i << "] reads " << cell;
        }
    }
    EXPECT_EQ(mismatches, 0);
}

// The SVG drawn by Qt's renderer onto white at `size`.
inline QImage RenderSvg(const QString& path, QSize size)
{
    QImage image(size, QImage::Format_RGB32);
    image.fill(Qt::white);
    QSvgRenderer renderer(path);
    QPainter painter(&image);
    renderer.render(&painter);
    return image;
}

inline int Distance(QRgb pixel, kit::Color colour)
{
    const QColor want = kit::ToQColor(colour);
    return std::abs(qRed(pixel) - want.red()) + std::abs(qGreen(pixel) - want.green()) +
           std::abs(qBlue(pixel) - want.blue());
}

inline bool Near(QRgb pixel, kit::Color colour) { return Distance(pixel, colour) < 120; }

// A pixel with some of `colour` in it: smoothed edges blend a thin line with
// the white under it, so it lies nearer the colour than white does.
inline bool Tinted(QRgb pixel, kit::Color colour) { return Distance(pixel, colour) + 60 < Distance(qRgb(255, 255, 255), colour); }

// Of the pixels of `from` that show `colour` next to white (lines on the
// panels, not the background around them), the share that have a pixel
// tinted with that colour within one pixel in `in`.
inline double ShareNearColour(const QImage& from, const QImage& in, kit::Color colour)
{
    const QImage a = from.convertToFormat(QImage::Format_RGB32);
    const QImage b = in.convertToFormat(QImage::Format_RGB32);
    long long total = 0, matched = 0;
    for (int y = 1; y + 1 < a.height(); ++y)
        for (int x = 1; x + 1 < a.width(); ++x) {
            if (!Near(a.pixel(x, y), colour))
                continue;
            bool onWhite = false;
            for (int dy = -1; dy <= 1 && !onWhite; ++dy)
                for (int dx = -1; dx <= 1 && !onWhite; ++dx)
                    onWhite = Near(a.pixel(x + dx, y + dy), kit::kWhite);
            if (!onWhite)
                continue;
            ++total;
            bool found = false;
            for (int dy = -1; dy <= 1 && !found; ++dy)
                for (int dx = -1; dx <= 1 && !found; ++dx)
                    found = Tinted(b.pixel(x + dx, y + dy), colour);
            matched += found;
        }
    return total == 0 ? 0.0 : static_cast<double>(matched) / static_cast<double>(total);
}

} // namespace export_checks
