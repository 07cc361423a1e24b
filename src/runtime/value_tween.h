#pragma once

namespace runtime {

// What the kinds of tween share: the two authored ends of their value, both `kDefault` at first,
// and copying the target's current value (Self::value()) into either.
template <class Self, class Base, class Value, Value kDefault>
class ValueTween : public Base {
  public:
    Value from = kDefault;
    Value to = kDefault;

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
