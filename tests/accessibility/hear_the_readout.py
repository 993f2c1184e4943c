"""Hears a running Velorin's chart readout through the AT-SPI bus, as a screen reader does.

Usage: hear_the_readout.py PID
Checks: the chart's reading is its text, and each key that moves the marker is heard as
one change of it; an animated window with the marker shown says nothing while nobody
acts; Shift+F10 and the menu key open the chart's Greek menu; the radar paused by Space
steps by Right and is heard once. Ends the program.
(accessibility_test.sh reads what the program wrote to standard error.)
Exit 0 on success, 1 on the first failure.
"""

import sys
import time

import pyatspi

from atspi_client import (Failure, application, check, children, control, has, key, press, pump, run_checks,
                          shown_window, wait_for)

MENU = "Velorin  -  Αρχική Φόρμα"
EXIT = "ΕΞΟΔΟΣ"
BUTTON, CHART = "push button", "chart"
# The single slit's chart menu: the exports, then after separators the kept-curve and the measurement
# commands, and the designed values.
MENU_ITEMS = ["Αποθήκευση εικόνας…", "Αντιγραφή εικόνας", "Εξαγωγή δεδομένων…", "", "Κράτηση καμπύλης", "Καθαρισμός",
              "", "Φόρτωση μετρήσεων…", "Προσαρμογή", "Καθαρισμός μετρήσεων", "", "Αρχικές τιμές", "", "Μεγέθυνση", "Σμίκρυνση", "Κανονικό μέγεθος", "", "Βοήθεια"]
# The animated windows' chart menus: the exports, then after a separator the steps, after the radar's pause,
# the designed values, the zoom and help.
STANDING_WAVES_MENU_ITEMS = ["Αποθήκευση εικόνας…", "Αντιγραφή εικόνας", "Εξαγωγή δεδομένων…", "", "Βήμα εμπρός",
                             "Βήμα πίσω", "", "Αρχικές τιμές", "", "Μεγέθυνση", "Σμίκρυνση", "Κανονικό μέγεθος", "", "Βοήθεια"]
RADAR_MENU_ITEMS = ["Αποθήκευση εικόνας…", "Αντιγραφή εικόνας", "Εξαγωγή δεδομένων…", "", "Παύση", "Βήμα εμπρός",
                    "Βήμα πίσω", "", "Αρχικές τιμές", "", "Μεγέθυνση", "Σμίκρυνση", "Κανονικό μέγεθος", "", "Βοήθεια"]

# The windows read here: the menu button that opens each, its title and its chart's name.
SINGLE_SLIT = ("Περίθλαση από απλή σχισμή", "Περίθλαση από απλή σχισμή",
               "Διάγραμμα της έντασης I(θ) ως προς τη γωνία θ")
STANDING_WAVES = ("Στάσιμα κύματα", "Στάσιμα  Κύματα", "Οδεύων, ανακλώμενο και στάσιμο κύμα", STANDING_WAVES_MENU_ITEMS)
RADAR = ("Radar Doppler", "Radar Doppler", "Εκπεμπόμενο, ανακλώμενο και συνιστάμενο κύμα", RADAR_MENU_ITEMS)

QUIET_SECONDS = 2.0


def reading(chart):
    return chart.queryText().getText(0, -1)


class Heard:
    """Every AT-SPI event of the program, from the moment it is made until stop()."""

    KINDS = ["object:", "focus:", "window:"]

    def __init__(self, app):
        self.app = app
        self.events = []
        pyatspi.Registry.registerEventListener(self.record, *self.KINDS)

    def record(self, event):
        try:
            if event.host_application == self.app or event.source.getApplication() == self.app:
                self.events.append((event.type, event.source.getRoleName(), event.source.name, event.any_data,
                                    event.detail1, event.source))
        except Exception:  # a source that left the bus meanwhile is still the program's event
            self.events.append((event.type, "?", "?", None, None, None))

    def of(self, kind, chart):
        return [e for e in self.events if e[0].startswith(kind) and e[1] == CHART and e[2] == chart.name]

    def stop(self):
        pyatspi.Registry.deregisterEventListener(self.record, *self.KINDS)


def open_window(app, menu, opened_by, title, chart_name):
    print(f"\n== {title}")
    press(control(menu, BUTTON, opened_by))
    window = wait_for(f"pressing {opened_by!r} shows {title!r}", lambda: shown_window(app, title))
    chart = wait_for(f"the chart {chart_name!r} is in the tree", lambda: control(window, CHART, chart_name))
    check("the chart gives its reading as text", "Text" in pyatspi.utils.listInterfaces(chart))
    check("the chart takes the focus from a screen reader", chart.queryComponent().grabFocus())
    wait_for("the chart has the focus", lambda: has(chart, pyatspi.STATE_FOCUSED))
    # Keys go where the display's input focus is, which follows the window's activation.
    wait_for(f"{title!r} is the active window", lambda: has(window, pyatspi.STATE_ACTIVE))
    return window, chart


def close_window(app, window, title):
    press(control(window, BUTTON, EXIT))
    wait_for(f"pressing {EXIT} hides {title!r}", lambda: not shown_window(app, title))


def each_key_heard_once(app, chart):
    heard = Heard(app)
    check("no marker, nothing to read", reading(chart) == "")
    readings = []
    for n in range(1, 4):
        key("Right")
        wait_for(f"Right number {n} is heard", lambda: len(heard.of("object:text-changed:insert", chart)) >= n)
        readings.append(reading(chart))
    pump(0.5)  # anything more the keys caused has arrived by now
    heard.stop()
    inserted = [e[3] for e in heard.of("object:text-changed:insert", chart)]
    removed = [e[3] for e in heard.of("object:text-changed:delete", chart)]
    print(f"   readings: {readings}")
    check("the reading reads an angle and an intensity", readings[0].startswith("θ = ") and "I = " in readings[0])
    check("three Right presses, three readings", len(set(readings)) == 3)
    check(f"one insertion heard per key press, the new reading ({len(inserted)})", inserted == readings)
    check(f"the old reading removed on each move but the first ({len(removed)})", removed == readings[:2])
    others = [e for e in heard.events if not e[0].startswith("object:text-changed")
              and not e[0].startswith("object:text-caret-moved")]
    check(f"nothing else changes meanwhile ({others})", not others)


def quiet_while_animated(app, chart):
    # Before the first frame there is no curve to read and Home places nothing;
    # on a loaded machine that frame can come after the window takes the keys.
    def home_shows_the_marker():
        key("Home")
        pump(0.2)
        return reading(chart) != ""
    wait_for("Home shows the marker", home_shows_the_marker)
    pump(0.5)
    heard = Heard(app)
    read = set()
    end = time.monotonic() + QUIET_SECONDS
    while time.monotonic() < end:
        read.add(reading(chart))  # asking sends no event
        pump(0.1)
    heard.stop()
    check(f"{QUIET_SECONDS:.0f} s of animation with the marker shown: no events ({heard.events[:5]})",
          not heard.events)
    check(f"the reading follows the animation when read ({len(read)} different)", len(read) > 1)


def paused_steps_heard(app, chart):
    # Space pauses the radar; Right then steps its time, and the marker's new values are heard once.
    def home_shows_the_marker():
        key("Home")
        pump(0.2)
        return reading(chart) != ""
    wait_for("Home shows the marker", home_shows_the_marker)
    key("space")
    pump(0.5)
    paused = reading(chart)
    pump(0.5)
    check(f"paused, the reading stands ({paused})", paused != "" and reading(chart) == paused)
    heard = Heard(app)
    pump(0.3)  # the listener stands on the bus before the key is typed
    # Under load a typed key can be lost on its way (the reading then stands,
    # nothing is heard): typed again, up to three times, as a user would.
    presses = 0
    while presses < 3 and not heard.of("object:text-changed:insert", chart):
        key("Right")
        presses += 1
        end = time.monotonic() + 3
        while time.monotonic() < end and not heard.of("object:text-changed:insert", chart):
            pump(0.05)
    if not heard.of("object:text-changed:insert", chart):
        raise Failure(f"Right while paused is heard (heard instead: {[e[:3] for e in heard.events][:8]}; "
                      f"reading {reading(chart)!r})")
    pump(0.5)
    heard.stop()
    inserted = [e[3] for e in heard.of("object:text-changed:insert", chart)]
    # One new reading heard per step taken: never more than the keys typed, the last the one shown.
    check(f"each step, its new reading heard once ({inserted}, {presses} typed)",
          1 <= len(inserted) <= presses and inserted[-1] == reading(chart))
    check("the step changed the reading", reading(chart) != paused)
    key("space")


def menu_from_keys(app, chart, expected=MENU_ITEMS):
    # A popup menu is no child of the application in Qt's tree: a screen reader learns of
    # it from its events, as here.
    for keys in ["shift+F10", "Menu"]:
        heard = Heard(app)
        key(keys)
        shown = wait_for(f"{keys} shows a menu", lambda: menus_shown(heard, 1))
        menu = shown[0][5]
        items = [item.name for item in children(menu)]
        check(f"{keys} opens the menu with its Greek commands ({items})", items == expected)
        key("Escape")
        wait_for(f"Escape closes the menu opened by {keys}", lambda: menus_shown(heard, 0))
        wait_for("the chart has the focus again", lambda: has(chart, pyatspi.STATE_FOCUSED))
        pump(0.3)
        heard.stop()
        check(f"{keys} opened the menu once", len(menus_shown(heard, 1)) == 1)


def menus_shown(heard, showing):
    return [e for e in heard.events
            if e[0] == "object:state-changed:showing" and e[4] == showing and e[1] in ("popup menu", "menu")]


def run(pid):
    app = wait_for("the program is on the accessibility bus", lambda: application(pid))
    menu = wait_for("the menu window is in the tree", lambda: shown_window(app, MENU))

    window, chart = open_window(app, menu, *SINGLE_SLIT)
    each_key_heard_once(app, chart)
    menu_from_keys(app, chart)
    close_window(app, window, SINGLE_SLIT[1])

    for opened_by, title, chart_name, menu_items in [STANDING_WAVES, RADAR]:
        window, chart = open_window(app, menu, opened_by, title, chart_name)
        quiet_while_animated(app, chart)
        menu_from_keys(app, chart, menu_items)
        if menu_items == RADAR_MENU_ITEMS:
            paused_steps_heard(app, chart)
        close_window(app, window, title)

    print("\n== Leaving")
    press(control(menu, BUTTON, EXIT))
    wait_for(f"pressing the menu's {EXIT} ends the program", lambda: application(pid) is None)


if __name__ == "__main__":
    sys.exit(run_checks(run, "The readout is heard."))
