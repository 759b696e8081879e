#include "model/core/ObjectLinks.h"

#include <algorithm>

std::ptrdiff_t ObjectLinks::find(ObjectImpl *object) const
{
    if (!index_.empty()) {
        auto it = index_.find(object);
        return it == index_.end() ? -1 : static_cast<std::ptrdiff_t>(it->second);
    }
    auto it = std::find(items_.begin(), items_.end(), object);
    return it == items_.end() ? -1 : it - items_.begin();
}

void ObjectLinks::buildIndex()
{
    index_.reserve(items_.size() * 2);
    for (std::size_t i = 0; i < items_.size(); ++i)
        index_.emplace(items_[i], i);
}

bool ObjectLinks::insert(ObjectImpl *object)
{
    if (find(object) >= 0)
        return false;
    items_.push_back(object);
    if (!index_.empty())
        index_.emplace(object, items_.size() - 1);
    else if (items_.size() > indexThreshold)
        buildIndex();
    return true;
}

// The last item takes the place of the removed one.
bool ObjectLinks::remove(ObjectImpl *object)
{
    std::ptrdiff_t at = find(object);
    if (at < 0)
        return false;
    ObjectImpl *last = items_.back();
    items_[static_cast<std::size_t>(at)] = last;
    items_.pop_back();
    if (!index_.empty()) {
        index_.erase(object);
        if (last != object)
            index_[last] = static_cast<std::size_t>(at);
        if (items_.size() <= indexThreshold / 2)
            index_.clear();
    }
    return true;
}

bool ObjectLinks::contains(ObjectImpl *object) const
{
    return find(object) >= 0;
}

void ObjectLinks::clear()
{
    items_.clear();
    index_.clear();
}
