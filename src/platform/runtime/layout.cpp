/*
 * Gathers a sheet's tabs in layout order and works out which is in front, passing over hidden
 * ones.
 */
#include "platform/runtime/layout.h"

#include <algorithm>

namespace qarvo {

Item Sheet::operator()(std::vector<Item> tabs)
{
    for (const Item& tab : tabs)
        tabs_.push_back(tab.control);
    return {Layout::Kind::control, std::move(tabs), this};
}

Control* Sheet::front() const
{
    // A hidden front_ gives way to the first shown tab but is not cleared here.
    if (front_ && front_->isShown())
        return front_;
    const auto shown = std::find_if(tabs_.begin(), tabs_.end(), [](const Control* tab) { return tab->isShown(); });
    return shown == tabs_.end() ? nullptr : *shown;
}

Control* Sheet::neighbour(int step) const
{
    const auto count = std::ssize(tabs_);
    const auto start = std::find(tabs_.begin(), tabs_.end(), front()) - tabs_.begin();
    // Adding count keeps the index from going negative: from tab 0 of 3, step -1 tries (0 + 3 - 1)
    // % 3 = 2. The last distance returns to the start.
    for (std::ptrdiff_t distance = 1; distance <= count; ++distance)
        if (Control* tab = tabs_[static_cast<std::size_t>((start + count + distance * step) % count)]; tab->isShown())
            return tab;
    return nullptr;
}

void Sheet::describe(ControlView& view) const
{
    view.current = front() ? front()->id() : noControl;
}

} // namespace qarvo
