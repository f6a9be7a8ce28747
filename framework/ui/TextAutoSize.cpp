/*
 * Measures the label and sizes the target rect from the result. SetText does this at once, while
 * enabling only raises a flag that the next LateUpdate uses up. Text changed directly on the label
 * is not noticed here until one of these happens or UpdateSize is called.
 */
#include "framework/ui/TextAutoSize.h"

#include <cmath>

#include "engine/core/SceneObject.h"
#include "engine/core/TypeRegistry.h"

namespace Plugins::GeneralTools::Scripts::UI {

namespace {

float RoundUpToEven(float value) {
    // 41.2 becomes 42, and 40 stays 40.
    return 2.0f * std::ceil(value / 2.0f);
}

float Bounded(float value, float minBound, float maxBound) {
    // The maximum is tested first, so if the bounds cross, a value above the maximum gets the
    // maximum.
    if (maxBound > 0.0f && value > maxBound) {
        return maxBound;
    }
    if (minBound > 0.0f && value < minBound) {
        return minBound;
    }
    return value;
}

}  // namespace

std::string TextAutoSize::Text() const {
    return _text ? _text->Text() : std::string();
}

void TextAutoSize::SetText(const std::string& text) {
    if (!_text) {
        return;
    }
    _text->SetText(text);
    // The mesh is rebuilt for the new text before measuring, and again after the resize, which may
    // have changed the space the label has.
    _text->ForceMeshUpdate();
    UpdateSize();
    _text->ForceMeshUpdate();
}

void TextAutoSize::Start() {
    BaseBehaviour::Start();
    if (_renderQueue != 0 && _text) {
        _text->SetRenderQueue(_renderQueue);
    }
}

void TextAutoSize::OnEnable() {
    BaseBehaviour::OnEnable();
    _isEnable = true;
}

void TextAutoSize::LateUpdate() {
    if (_isEnable) {
        UpdateSize();
        _isEnable = false;
    }
}

void TextAutoSize::UpdateSize() {
    Engine::RichText* label = _text.Get();
    Engine::RectTransform* target = _targetRect.Get();
    if (label == nullptr || target == nullptr) {
        return;
    }
    // The max bounds also bound the measurement (0: unbounded).
    const glm::vec2 preferred = label->GetPreferredValues(label->Text(), _maxSize.x, _maxSize.y);
    float width = RoundUpToEven(preferred.x);
    float height = RoundUpToEven(preferred.y);
    Engine::RectTransform* labelRect = label->GetComponent<Engine::RectTransform>();
    // A label inside the target needs its left and right insets on top of the text width; only the
    // width is widened this way.
    if (labelRect != nullptr && label->GetTransform()->Parent() == target->GetTransform()) {
        width += std::abs(labelRect->OffsetMin().x) + std::abs(labelRect->OffsetMax().x);
    }
    // Bounds come last: a preferred 97.3 rounds to 98, insets of 10 and 10 make 118, an offset of
    // 4 makes 122, and a maximum of 120 cuts it to 120.
    width = Bounded(width + _offset.x, _minSize.x, _maxSize.x);
    height = Bounded(height + _offset.y, _minSize.y, _maxSize.y);
    target->SetSizeWithCurrentAnchors(Engine::RectTransform::Axis::Horizontal, width);
    target->SetSizeWithCurrentAnchors(Engine::RectTransform::Axis::Vertical, height);
}

}  // namespace Plugins::GeneralTools::Scripts::UI

FRONTIER_REGISTER_COMPONENT(Plugins::GeneralTools::Scripts::UI::TextAutoSize)
