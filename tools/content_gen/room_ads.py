"""The sponsored poster on the kitchen wall: a picture on an in-world object whose tap opens the
overlay's zoom window, with the ad manager that fills it. It hangs on the wall under the shelf of
tins, clear of the story's things, their stand points and the walkthrough's taps.

`placed(room_name, scene)` adds it to that room's scene as room_scene built it."""

from jsonkit import comp, obj
from menu_ads import A, view_defaults
from rooms import FURNITURE

ROOM = "Kitchen"
AD_ID = "4"
NAME = "SponsorPoster"
MANAGER = "Ads"
X, Y, W, H = 960, 585, 150, 100


def _poster():
    view = view_defaults(AD_ID, "City Job Fair: meet the employers near you, Friday.",
                         "https://city-job-fair.example/", "poster_default", "poster_zoom")
    # The surface is one world unit square, scaled to the poster's size; so is its collider.
    return obj(NAME, [comp("MeshRenderer", {"material": {"mainTexture": A + "poster_default"},
                                            "sortingOrder": FURNITURE}),
                      comp("Collider", {"size": [1, 1]}), comp("ExampleOfRendererBasedAd", view)],
               position=[X, Y, 0], scale=[W, H, 1])


def _manager():
    return obj(MANAGER, [comp("DynamicAdManager"),
                         comp("MainMenuAds", {"manager": {"object": MANAGER, "component": "DynamicAdManager"}})])


def placed(room_name, scene):
    """The room's scene, with the poster when it is the poster's room."""
    if room_name == ROOM:
        scene["objects"] += [_manager(), _poster()]
    return scene
