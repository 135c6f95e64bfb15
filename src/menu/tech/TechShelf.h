#pragma once

#include <vector>

#include "engine/scene/Component.h"
#include "menu/tech/TechFilter.h"

namespace redoubt {

/// One tab's list of the inventory. View k shows module k, and is made when the tab first needs it.
class TechShelf : public Component {
public:
    void Show(const TechFilter& filter);

private:
    Node& content_ = Find(Settings().Text("content"));
    Node& empty_ = Find("empty");
    std::vector<Node*> views_;
};

}  // namespace redoubt
