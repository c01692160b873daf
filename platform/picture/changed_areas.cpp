#include "platform/picture/changed_areas.h"

#include <algorithm>
#include <cstring>

namespace {

// Changes this close (in pixels) are one change; a rectangle costs the display server about as
// much as this many pixels.
constexpr int kNearColumns = 16;
constexpr int kNearRows = 4;
constexpr int kAreaCost = 320 * 4;

bool Near(const PictureArea& area, int left, int right, int y) {
    return y - area.bottom < kNearRows && left < area.right + kNearColumns &&
           area.left < right + kNearColumns;
}

PictureArea Union(const PictureArea& a, const PictureArea& b) {
    return {std::min(a.left, b.left), std::min(a.top, b.top), std::max(a.right, b.right),
            std::max(a.bottom, b.bottom)};
}

// The row's changed pixels as runs [left, right), runs closer than kNearColumns joined.
void ChangedRuns(const uint16_t* row, const uint16_t* shown, std::vector<int>& runs) {
    runs.clear();
    for (int x = 0; x < kScreenWidth; ++x) {
        if (row[x] == shown[x]) {
            continue;
        }
        if (!runs.empty() && x - runs.back() < kNearColumns) {
            runs.back() = x + 1;
        } else {
            runs.push_back(x);
            runs.push_back(x + 1);
        }
    }
}

// Rectangles that overlap, or that cost less as one, become one.
void JoinAreas(std::vector<PictureArea>& areas) {
    for (bool joined = true; joined;) {
        joined = false;
        for (size_t i = 0; i < areas.size() && !joined; ++i) {
            for (size_t j = i + 1; j < areas.size() && !joined; ++j) {
                PictureArea both = Union(areas[i], areas[j]);
                if (both.Pixels() <= areas[i].Pixels() + areas[j].Pixels() + kAreaCost) {
                    areas[i] = both;
                    areas.erase(areas.begin() + static_cast<std::ptrdiff_t>(j));
                    joined = true;
                }
            }
        }
    }
}

}  // namespace

std::vector<PictureArea> ChangedAreas(const uint16_t* picture, const uint16_t* shown) {
    std::vector<PictureArea> areas;
    std::vector<int> runs;
    const size_t rowBytes = kScreenWidth * sizeof(uint16_t);
    for (int y = 0; y < kScreenHeight; ++y) {
        const size_t at = static_cast<size_t>(y) * kScreenWidth;
        if (std::memcmp(picture + at, shown + at, rowBytes) == 0) {
            continue;
        }
        ChangedRuns(picture + at, shown + at, runs);
        for (size_t run = 0; run < runs.size(); run += 2) {
            PictureArea row{runs[run], y, runs[run + 1], y + 1};
            auto near = std::find_if(areas.begin(), areas.end(), [&](const PictureArea& area) {
                return Near(area, row.left, row.right, y);
            });
            if (near == areas.end()) {
                areas.push_back(row);
            } else {
                *near = Union(*near, row);
            }
        }
    }
    JoinAreas(areas);
    return areas;
}

void CopyAreas(const uint16_t* picture, const std::vector<PictureArea>& areas, uint16_t* shown) {
    for (const PictureArea& area : areas) {
        for (int y = area.top; y < area.bottom; ++y) {
            const size_t at = static_cast<size_t>(y) * kScreenWidth;
            std::copy(picture + at + area.left, picture + at + area.right, shown + at + area.left);
        }
    }
}
