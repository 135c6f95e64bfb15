/*
 * Waits for its pool's OnInit, then sets the text and fits the scale to the camera.
 */
#include "battle/effects/TextPop.h"

#include "battle/pool/Object_Pool.h"
#include "engine/layout/ComponentTypes.h"
#include "engine/world/Camera.h"

namespace redoubt {

REGISTER_COMPONENT(TextPop);

void TextPop::OnCreate() {
    Sibling<Object_Pool>().OnInit.Connect([this](std::string_view text) { Show(text); });
}

void TextPop::Show(std::string_view text) {
    txt_pop.SetText(text);
    // If viewSize_ is 5 and the camera's size is 10, the scale of 2 makes up for the wider view.
    node.SetScale(Camera::Main()->orthographicSize / viewSize_);
}

}  // namespace redoubt
