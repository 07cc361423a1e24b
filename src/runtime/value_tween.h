#pragma once

namespace runtime {

// What the kinds of tween share: the two authored ends of their value, both Self::kDefaultValue at
// first, and copying the target's current value (Self::value()) into either. The default is a
// member of Self rather than a template argument so that a float or vector default needs no
// floating-point template arguments.
template <class Self, class Base, class Value>
class ValueTween : public Base {
  public:
    Value from = Self::kDefaultValue;
    Value to = Self::kDefaultValue;

    template <class V>
    void Fields(V& v) {
        Base::Fields(v);
        v("from", from);
        v("to", to);
    }

    void SetStartToCurrentValue() override { from = Target().value(); }
    void SetEndToCurrentValue() override { to = Target().value(); }

  protected:
    // Between the ends without clamping, so that an eased factor beyond [0, 1] overshoots.
    Value Unclamped(float factor) const { return from * (1 - factor) + to * factor; }

  private:
    Self& Target() { return static_cast<Self&>(*this); }
};

}  // namespace runtime
