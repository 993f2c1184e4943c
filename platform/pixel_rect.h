#pragma once
// A rectangle of pixels, its edges in the order of its name: left, top,
// right, bottom. Whether an edge belongs to it is the user's to say where it
// declares one (a canvas rectangle leaves out its right and bottom edges, a
// plot box holds all four). Qt-free.

struct RectLTRB {
    int left = 0;
    int top = 0;
    int right = 0;
    int bottom = 0;

    // Edges included, as a plot box reads them.
    bool Contains(int x, int y) const { return x >= left && x <= right && y >= top && y <= bottom; }
    friend bool operator==(const RectLTRB&, const RectLTRB&) = default;
};
