#pragma once

#include <tuple>

#include "framework/ui/CustomGuiAnim.h"

namespace Plugins::GeneralTools::Scripts::UI {

// Pops the target: opens from a smaller uniform scale up to 1, closes down to a scale below 1. The copy on
// the UI root is the default animation of every window.
class ScaleGuiAnim : public CustomGuiAnim {
public:
    void PlayOpenAnim(Callback callback) override;
    void PlayCloseAnim(Callback callback) override;
    void Force(GuiAnimType type) override;
    // Takes the timings, curves and scales of another pop.
    ScaleGuiAnim& CopyFrom(const ScaleGuiAnim& source);

    float ShowStartScale() const { return _showStartScale; }
    float HideEndScale() const { return _hideEndScale; }

    static constexpr auto Fields() {
        return std::tuple_cat(CustomGuiAnim::Fields(),
                              std::tuple{Engine::Field("_showStartScale", &ScaleGuiAnim::_showStartScale),
                                         Engine::Field("_hideEndScale", &ScaleGuiAnim::_hideEndScale)});
    }

private:
    float _showStartScale = 0.5f;
    float _hideEndScale = 0.7f;
};

}  // namespace Plugins::GeneralTools::Scripts::UI
