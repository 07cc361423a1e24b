"""Pieces of scene and template files: objects, components, references and callback lists."""


def obj(name, components=(), children=(), position=None, scale=None, active=True):
    node = {"name": name}
    if not active:
        node["active"] = False
    if position is not None:
        node["position"] = list(position)
    if scale is not None:
        node["scale"] = list(scale)
    if components:
        node["components"] = list(components)
    if children:
        node["children"] = list(children)
    return node


def comp(type_name, fields=None, enabled=True):
    node = {"type": type_name}
    if not enabled:
        node["enabled"] = False
    if fields:
        node["fields"] = fields
    return node


def asset(name):
    return {"asset": name}


def ref(path, component=None):
    """A field naming an object of the same file, or one of its components."""
    node = {"object": path}
    if component:
        node["component"] = component
    return node


def call(path, component, operation, arg=None):
    node = {"object": path, "component": component, "call": operation}
    if arg is not None:
        node["arg"] = arg
    return node


def set_active(path, on):
    """A call on the object itself."""
    return {"object": path, "call": "SetActive", "arg": on}


def listener(channel, response, calls):
    return comp("GameEventListener", {"gameEvent": asset(channel), response: list(calls)})


def on_basic(channel, *calls):
    return listener(channel, "basicResponse", calls)


def on_string(channel, *calls):
    return listener(channel, "stringResponse", calls)


# ---- UI rectangles (canvas units: a 1280 x 720 screen, origin at its centre)

def rect(x=0, y=0, w=100, h=100):
    return comp("RectTransform", {"anchoredPosition": [x, y], "sizeDelta": [w, h]})


def stretched():
    return comp("RectTransform", {"anchorMin": [0, 0], "anchorMax": [1, 1], "sizeDelta": [0, 0]})


def image(picture=None, color=None, raycast=True):
    fields = {}
    if picture:
        fields["sprite"] = picture
    if color is not None:
        fields["color"] = color
    if not raycast:
        fields["raycastTarget"] = False
    return comp("Image", fields)


def text(words="", size=24, color=None, align=4, fit=None):
    """`fit`: the smallest size the label may shrink to so that its words fit its rectangle."""
    fields = {"text": words, "fontSize": size, "alignment": align, "raycastTarget": False}
    if color is not None:
        fields["color"] = color
    if fit is not None:
        fields["resizeTextForBestFit"] = True
        fields["resizeTextMinSize"] = fit
    return comp("Text", fields)


def fade(start, finish, duration, enabled=False):
    """An alpha tween: authored disabled, it runs only when played."""
    return comp("TweenAlpha", {"from": start, "to": finish, "duration": duration}, enabled)


def button(*calls, interactable=True):
    fields = {"onClick": list(calls)}
    if not interactable:
        fields["interactable"] = False
    return comp("Button", fields)


# Colours as [r, g, b, a].
def rgb(hex_color, alpha=1.0):
    hex_color = hex_color.lstrip("#")
    return [round(int(hex_color[i:i + 2], 16) / 255, 3) for i in (0, 2, 4)] + [alpha]


def label(name, words, x, y, w, h, size=24, color=None, align=4, fit=None):
    return obj(name, [rect(x, y, w, h), text(words, size, color, align, fit)])
