"""Reads a running Velorin through the AT-SPI bus, as a screen reader does.

Usage: read_by_screen_reader.py PID
Checks, for the menu and every simulation window: the window and its controls are in
the tree with their Greek names and roles; Tab moves the focus in the designed order;
pressing a button through its accessible action does what a click does.
Exit 0 on success, 1 on the first failure.
"""

import subprocess
import sys
import time

import pyatspi

MENU = "Velorin  -  Αρχική Φόρμα"
EXIT = "ΕΞΟΔΟΣ"
BUTTON, TEXT, SPIN, RADIO, CHART = "push button", "text", "spin button", "radio button", "chart"
SLIT_CHART = (CHART, "Διάγραμμα της έντασης I(θ) ως προς τη γωνία θ")

# The menu's buttons in their tab order.
MENU_BUTTONS = [
    "Περίθλαση από απλή σχισμή",
    "Περίθλαση από διπλή σχισμή",
    "Στάσιμα κύματα",
    "Radar Doppler",
    "Πόλωση",
    EXIT,
]

# Each window: the menu button that opens it, its title, and the controls that take the
# focus, in tab order, as (role, name), its chart last. Controls outside the tab chain
# follow in `others`.
WINDOWS = [
    {
        "opened_by": "Περίθλαση από απλή σχισμή",
        "title": "Περίθλαση από απλή σχισμή",
        "tab_chain": [
            (TEXT, "Πλάτος της σχισμής"),
            (TEXT, "Μήκος κύματος της ακτινοβολίας"),
            (TEXT, "Ελάχιστη γωνία περίθλασης"),
            (TEXT, "Μέγιστη γωνία περίθλασης"),
            (BUTTON, "Νέος Υπολογισμός"),
            (BUTTON, EXIT),
            (SPIN, "Πλάτος της σχισμής"),
            (SPIN, "Μήκος κύματος της ακτινοβολίας"),
            (SPIN, "Ελάχιστη γωνία περίθλασης"),
            (SPIN, "Μέγιστη γωνία περίθλασης"),
            SLIT_CHART,
        ],
        "others": [],
    },
    {
        "opened_by": "Περίθλαση από διπλή σχισμή",
        "title": "Περίθλαση από διπλή σχισμή",
        "tab_chain": [
            (TEXT, "Πλάτος της σχισμής"),
            (TEXT, "μήκος κύματος της ακτινοβολίας"),
            (TEXT, "Ελάχιστη γωνία περίθλασης"),
            (TEXT, "Μέγιστη γωνία περίθλασης"),
            (BUTTON, "Νέος Υπολογισμός"),
            (BUTTON, EXIT),
            (TEXT, "Απόσταση μεταξύ 2 σχισμών"),
            (SPIN, "Πλάτος της σχισμής"),
            (SPIN, "μήκος κύματος της ακτινοβολίας"),
            (SPIN, "Απόσταση μεταξύ 2 σχισμών"),
            (SPIN, "Ελάχιστη γωνία περίθλασης"),
            (SPIN, "Μέγιστη γωνία περίθλασης"),
            SLIT_CHART,
        ],
        "others": [],
    },
    {
        "opened_by": "Στάσιμα κύματα",
        "title": "Στάσιμα  Κύματα",
        # While the waves run, the start button and the wavelength are disabled.
        "tab_chain": [(BUTTON, EXIT), (BUTTON, "Παύση"), (CHART, "Οδεύων, ανακλώμενο και στάσιμο κύμα")],
        "others": [(BUTTON, "Έναρξη"), (TEXT, "Μήκος Κύματος")],
    },
    {
        "opened_by": "Radar Doppler",
        "title": "Radar Doppler",
        "tab_chain": [
            (BUTTON, EXIT),
            (TEXT, "Ταχύτητα αντικειμένου"),
            (TEXT, "Συχνότητα Προσπίπτωντος κύματος"),
            (TEXT, "Συχνότητα ανακλώμενου κύματος"),
            (SPIN, "Ταχύτητα αντικειμένου"),
            # Tab enters a radio group at its checked button.
            (RADIO, "0,5 m"),
            (CHART, "Εκπεμπόμενο, ανακλώμενο και συνιστάμενο κύμα"),
        ],
        "others": [(RADIO, "100 km"), (RADIO, "500 km"), (RADIO, "1000 km")],
    },
    {
        "opened_by": "Πόλωση",
        "title": "Πόλωση",
        "tab_chain": [
            (BUTTON, "ΥΠΟΛΟΓΙΣΜΟΣ"),
            (BUTTON, EXIT),
            (TEXT, "Γωνία Ανιχνευτή"),
            (SPIN, "Γωνία Ανιχνευτή"),
            (CHART, "Διάγραμμα της έντασης I(Θ) / Imax ως προς τη γωνία Θ"),
        ],
        "others": [],
    },
]

TIMEOUT = 10.0


class Failure(Exception):
    pass


def wait_for(what, probe, timeout=TIMEOUT):
    """Polls probe() until it returns something true; returns that or fails with what."""
    end = time.monotonic() + timeout
    while True:
        value = probe()
        if value:
            return value
        if time.monotonic() > end:
            raise Failure(what)
        time.sleep(0.05)


def has(node, state):
    return node.getState().contains(state)


def children(node):
    return [child for child in node if child is not None]


def descendants(node):
    for child in children(node):
        yield child
        yield from descendants(child)


def application(pid):
    for app in children(pyatspi.Registry.getDesktop(0)):
        try:
            if app.get_process_id() == pid:
                return app
        except Exception:  # an application that left the bus meanwhile
            continue
    return None


def shown_window(app, title):
    for window in children(app):
        if window.name == title and has(window, pyatspi.STATE_SHOWING):
            return window
    return None


def control(window, role, name):
    for node in descendants(window):
        if node.getRoleName() == role and node.name == name:
            return node
    return None


def focused(window):
    for node in descendants(window):
        if has(node, pyatspi.STATE_FOCUSED):
            return (node.getRoleName(), node.name)
    return None


def press(node):
    """Runs the node's "Press" action, as a screen reader's activate command does."""
    action = node.queryAction()
    names = [action.getName(i) for i in range(action.nActions)]
    if "Press" not in names:
        raise Failure(f"{node.getRoleName()} {node.name!r} has no Press action (has {names})")
    action.doAction(names.index("Press"))


def tab():
    # Tab as typed on the keyboard: the focus moves in the window that has it.
    subprocess.run(["xdotool", "key", "--clearmodifiers", "Tab"], check=True)


def check(description, condition):
    if not condition:
        raise Failure(description)
    print(f"   ok: {description}")


def check_tab_order(window, chain):
    """Tab from the focused control visits chain in order, and wraps round to it."""
    start = wait_for("a control has the focus", lambda: focused(window))
    check(f"the focus starts in the tab chain: {start}", start in chain)
    i = chain.index(start)
    seen = [start]
    for _ in range(len(chain)):
        tab()
        want = chain[(i + len(seen)) % len(chain)]
        try:
            wait_for(f"Tab moves the focus to {want}", lambda w=want: focused(window) == w, 5)
        except Failure as failure:
            raise Failure(f"{failure} (after {seen}; focus on {focused(window)})") from None
        seen.append(want)
    check(f"Tab visits {len(chain)} controls in the designed order and comes round again", True)


def menu_buttons_enabled(menu, enabled):
    buttons = [control(menu, BUTTON, name) for name in MENU_BUTTONS]
    return all(b is not None and has(b, pyatspi.STATE_SENSITIVE) == enabled for b in buttons)


def run(pid):
    app = wait_for("the program is on the accessibility bus", lambda: application(pid))
    print(f"application {app.name!r}")
    menu = wait_for("the menu window is in the tree", lambda: shown_window(app, MENU))
    check("the menu is read as a frame", menu.getRoleName() == "frame")
    inner = [n.name for n in descendants(menu) if n.getRoleName() == "frame"]
    check(f"no frame, which a screen reader takes for a window, inside the menu ({inner})", not inner)
    for name in MENU_BUTTONS:
        check(f"menu button {name!r}", control(menu, BUTTON, name) is not None)
    check_tab_order(menu, [(BUTTON, name) for name in MENU_BUTTONS])

    for expected in WINDOWS:
        title = expected["title"]
        print(f"\n== {title}")
        press(control(menu, BUTTON, expected["opened_by"]))
        window = wait_for(f"pressing {expected['opened_by']!r} shows {title!r}", lambda: shown_window(app, title))
        check("the window is read as a frame", window.getRoleName() == "frame")
        wait_for("the menu's buttons are disabled", lambda: menu_buttons_enabled(menu, False))
        for role, name in expected["tab_chain"] + expected["others"]:
            check(f"{role} {name!r}", control(window, role, name) is not None)
        check_tab_order(window, expected["tab_chain"])
        press(control(window, BUTTON, EXIT))
        wait_for(f"pressing {EXIT} hides {title!r}", lambda: not shown_window(app, title))
        wait_for("the menu's buttons come back", lambda: menu_buttons_enabled(menu, True))
        print(f"   ok: pressing {EXIT} hides the window and gives the menu's buttons back")

    print("\n== Leaving")
    press(control(menu, BUTTON, EXIT))
    wait_for(f"pressing the menu's {EXIT} ends the program", lambda: application(pid) is None)
    print(f"   ok: pressing the menu's {EXIT} ends the program")


def main():
    pid = int(sys.argv[1])
    try:
        run(pid)
    except Failure as failure:
        print(f"   FAIL: {failure}", file=sys.stderr)
        return 1
    print("\nAll accessibility checks passed.")
    return 0


if __name__ == "__main__":
    sys.exit(main())
