/*
 * Finds the link under a click in the label on the same object and opens its address.
 */
#include "framework/UI/Layouts/TextMeshProClickable.h"

#include "engine/Canvas/Text/Label.h"
#include "engine/Core/Device.h"
#include "framework/Variables/MediaVariables.h"

namespace Velmora::inline UI {

ENGINE_TYPE(TextMeshProClickable, BaseMono) {
    FIELD(camera);
}

void TextMeshProClickable::OnPointerClick(const PointerData& pointer) {
    const Label* label = GetComponent<Label>();
    const int index = label ? label->LinkAt(pointer.position) : -1;
    // Also covers an object without a label: the index is then -1, and Links is not reached.
    if (index < 0 || index >= std::ssize(label->Links())) return;
    const TextLink& link = label->Links()[index];
    const std::string& address = link.id.empty() ? link.text : link.id;
    if (!address.empty()) Device::OpenUrl(address);
}

} // namespace Velmora::inline UI
