#pragma once

#include "platform/runtime/value.h"

namespace qarvo {

/// What a field held when it last passed its checks, to be put back when a change is refused.
class LastAccepted {
public:
    explicit LastAccepted(Variable& field) : field_(field), value_(Value().as(field.type())) {}

    void remember() { value_ = field_.get(); }
    void forget() { value_ = Value().as(field_.type()); }
    void restore() const { field_.set(value_); }

    /// Whether the field holds something else by now.
    [[nodiscard]] bool differs() const { return field_.get() != value_; }
    [[nodiscard]] bool isEmpty() const { return value_.isEmpty(); }

private:
    Variable& field_;
    Value value_;
};

} // namespace qarvo
