"""Animation clips (content/animations/NAME.json): curves over a clip's time on the animator's own
object ("path": "") or an object below it.

The platform button is a 100 x 100 round button anchored at the top-right corner of the 1280 x 720
screen (anchors and pivot at the centre of the button: anchorMin = anchorMax = (1, 1)); shown, its
centre sits 70 units in from both edges. It slides down from above the screen while its canvas
group fades in and it grows with a small overshoot, and goes back the same way."""

SHOWN = (-70, -70)
HIDDEN_Y = 120  # the whole button above the top edge


def key(time, value, in_tangent=0.0, out_tangent=0.0):
    return {"time": time, "value": value, "inTangent": in_tangent, "outTangent": out_tangent}


def curve(prop, *keys, path=""):
    return {"path": path, "property": prop, "curve": {"keys": list(keys)}}


def ease_out(start, end, length):
    """Fast at first, settling at the end."""
    return key(0, start, 0, 2 * (end - start) / length), key(length, end)


def ease_in(start, end, length):
    """Slow at first, leaving fast."""
    return key(0, start), key(length, end, 2 * (end - start) / length, 0)


def clip(length, *curves, loop=False):
    return {"length": length, "loop": loop, "curves": list(curves)}


def login_button_appear():
    length = 0.4
    return clip(length,
                curve("anchoredPosition.x", key(0, SHOWN[0])),
                curve("anchoredPosition.y", *ease_out(HIDDEN_Y, SHOWN[1], length)),
                curve("alpha", key(0, 0), key(0.25, 1)),
                curve("localScale.x", key(0, 0.6), key(0.3, 1.08), key(length, 1)),
                curve("localScale.y", key(0, 0.6), key(0.3, 1.08), key(length, 1)))


def login_button_disappear():
    length = 0.3
    return clip(length,
                curve("anchoredPosition.x", key(0, SHOWN[0])),
                curve("anchoredPosition.y", *ease_in(SHOWN[1], HIDDEN_Y, length)),
                curve("alpha", key(0.05, 1), key(length, 0)),
                curve("localScale.x", key(0, 1), key(length, 0.6)),
                curve("localScale.y", key(0, 1), key(length, 0.6)))


def animation_clips():
    return {"LoginButtonAppear": login_button_appear(), "LoginButtonDisappear": login_button_disappear()}
