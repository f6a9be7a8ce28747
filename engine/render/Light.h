#pragma once

#include <tuple>
#include <vector>

#include "engine/core/Behaviour.h"
#include "engine/core/Fields.h"
#include "engine/render/Color.h"

namespace Engine {

// A directional light (the sun): it shines along its object's +Z with a colour and an intensity. The
// renderer uses the first enabled one; ambient light and fog are in RenderSettings.
class Light : public Behaviour {
public:
    static const std::vector<Light*>& AllEnabled();

    const Color& GetColor() const { return _color; }
    void SetColor(const Color& color) { _color = color; }
    float Intensity() const { return _intensity; }
    void SetIntensity(float intensity) { _intensity = intensity; }

    static constexpr auto Fields() {
        return std::tuple{FRONTIER_FIELD(Light, _color), FRONTIER_FIELD(Light, _intensity)};
    }

protected:
    void OnEnable() override;
    void OnDisable() override;

private:
    Color _color = Color::FromHex(0xFFF4E0);
    float _intensity = 0.7f;
};

}  // namespace Engine
