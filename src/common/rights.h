#pragma once

#include "platform/classes/window_manager.h"

#include <cstdint>

namespace qarvo {

/// The rights cycle of one window. Without "Access" the window does not open. The user's mask is read again whenever
/// he does something, and what he lacks is taken from the controls before that is handled.
///
/// Rights are asked by name, without regard to case. One that the window's key list does not name restricts nothing,
/// so shared code may name rights that only some kinds have.
class Rights final : public WindowComponent {
public:
    /// The names are separated by "|". They are registered under the manager's procedure unless another is given.
    Rights(WindowManager& manager, std::string accessKeyList, std::string procedure = {});

    /// From the manager's init() on.
    [[nodiscard]] bool allows(std::string_view right) const;
    /// False if the server could not be asked.
    [[nodiscard]] static bool isSupervisor();

    // What happens without a right.
    void hides(std::string right, Controls controls);
    void disables(std::string right, Controls controls);
    void makesReadOnly(std::string right, Controls controls);
    /// For any other effect: `apply` runs in every cycle, after those above.
    void governs(std::string right, std::function<void(bool allowed)> apply);

private:
    enum class Effect { hide, disable, readOnly };
    struct Restriction {
        std::string right;
        Effect effect;
        Controls controls;
    };

    bool admit() override;
    void open() override { apply(); }
    void beforeInput(const Input& input) override;
    void apply();
    static void restrict(const Restriction& restriction, bool restricted);

    std::string procedure_;
    std::string accessKeyList_;
    std::vector<std::string> names_;
    std::uint32_t mask_ = 0;
    std::vector<Restriction> restrictions_;
    std::vector<std::pair<std::string, std::function<void(bool)>>> otherEffects_;
};

} // namespace qarvo
