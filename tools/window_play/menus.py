"""The walks through the app's own screens around a game: start screen to menu, the locked slot, the way back."""
import time

from .app import Fail
from .dumps import active


def to_menu(app):
    d = app.wait_scene("FirstScene")
    app.click_obj(d, "Canvas/btnPlay")
    return app.wait_scene("MainMenu", timeout=10)


def unlock_paint(app, menu, report):
    """The locked slot opens the reward dialog; its yes plays the stand-in video; then the slot opens."""
    yes = "AdEmpty/CustomCanvas/Panel/RewardDialog/Button_Yes"
    offered = lambda: (lambda x: x if active(x, yes) else None)(app.fresh())
    # Escape closes the offer and stays on the menu; the slot offers it again.
    app.click_obj(menu, "Canvas/Slot4")
    app.wait("the reward dialog", offered, 4)
    app.key("Escape")
    app.wait("Escape to close the reward dialog", lambda: not active(app.fresh(), yes), 3)
    if app.scenes()[-1] != "MainMenu":
        raise Fail(f"Escape on the reward dialog left the menu for {app.scenes()[-1]}")
    app.click_obj(menu, "Canvas/Slot4")
    d = app.wait("the reward dialog again", offered, 4)
    app.click_obj(d, "AdEmpty/CustomCanvas/Panel/RewardDialog/Button_Yes")
    started = time.monotonic()
    app.wait("the slot unlocked", lambda: not active(app.fresh(), "Canvas/Slot4/Lock"), 12)
    hosts = [e["method"] for e in app.trace() if e["event"] == "host"]
    report.append("Escape closed the offer; " f"unlocked by the video in {time.monotonic() - started:.1f} s (host calls: {', '.join(hosts)})")


def back_and_escape(app, slot, scene, menu, report):
    """The back button, then the slot again and Escape, both lead to the main menu."""
    d = app.dump()
    if active(d, "Canvas/WinLayer"):
        # The win layer covers the game; its own menu button appears after 5 s.
        exit_ = "Canvas/WinLayer/menuExit/btnExit"
        d = app.wait("the win layer's buttons", lambda: (lambda x: x if active(x, exit_) else None)(app.fresh()), 8)
        app.click_obj(d, exit_)
        menu = app.wait_scene("MainMenu")
        report.append("win layer's menu button → MainMenu")
        app.click_obj(menu, f"Canvas/Slot{slot}")
        d = app.wait_scene(scene)
        time.sleep(0.3)
    app.click_obj(d, "Canvas/btnBack")
    menu = app.wait_scene("MainMenu")
    app.click_obj(menu, f"Canvas/Slot{slot}")
    app.wait_scene(scene)
    time.sleep(0.5)
    app.key("Escape")
    app.wait_scene("MainMenu")
    report.append("back button and Escape → MainMenu")
