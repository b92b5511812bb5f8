#include "_UI/ShopParticleControl.h"

#include <cmath>

namespace game {

namespace {
void Show(std::vector<engine::Handle<engine::GameObject>>& row, std::size_t i, bool shown) {
    if (i < row.size())
        if (engine::GameObject* g = row[i].get()) g->SetActive(shown);
}
}  // namespace

void ShopParticleControl::Start() {
    // The viewport is the parent's height, as its rectangle says; the scene sets RectYSize
    // when the parent carries no size of its own.
    StartYPosition = gameObject()->localPosition().y;
}

void ShopParticleControl::Update() { Place(gameObject()->localPosition().y - StartYPosition); }

void ShopParticleControl::Place(float scrolled) {
    const int rowHeight = static_cast<int>(std::trunc(PackageRectY));
    // A row height below one unit cannot divide the scroll: no row has left the view.
    const int k = rowHeight > 0 ? static_cast<int>(std::trunc(scrolled)) / rowHeight : 0;
    YPosition = scrolled - PackageRectY * static_cast<float>(k);
    const int rows = static_cast<int>(ableLists.size());
    // The rows above the view; a list scrolled down (k < 0) has none.
    for (int r = 0; r < std::min(std::max(k, 0), rows); ++r)
        for (std::size_t i = 0; i < ableLists[static_cast<std::size_t>(r)].size(); ++i)
            Show(ableLists[static_cast<std::size_t>(r)], i, false);
    for (int r = std::max(k, 0); r < rows; ++r) {
        const float top = PackageRectY * static_cast<float>(r - k);
        auto& row = ableLists[static_cast<std::size_t>(r)];
        Show(row, 0, top + kFirstOffset - YPosition <= RectYSize);
        Show(row, 1, top + kSecondOffset - YPosition <= RectYSize);
    }
    if (k >= 0 && k < rows) {
        auto& row = ableLists[static_cast<std::size_t>(k)];
        if (YPosition > kFirstOffset) Show(row, 0, false);
        if (YPosition > kSecondOffset) Show(row, 1, false);
    }
}

}  // namespace game
