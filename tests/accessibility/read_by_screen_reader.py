"""Reads a running Velorin through the AT-SPI bus, as a screen reader does.

Usage: read_by_screen_reader.py PID
Checks, for the menu and every simulation window: the window and its controls are in
the tree with their Greek names and roles, each field related to the label beside it;
the window opens with the keyboard on its first field and Tab follows the eye; pressing
a button through its accessible action does what a click does. In the single slit,
Return in a field calculates, the error box answers «Εντάξει» and gives the keyboard
back to the field at fault, its text selected; the radar's speed takes typing and the
arrow keys; Escape leaves a simulation window.
Exit 0 on success, 1 on the first failure.
"""

import locale
import subprocess
import sys
import time

import pyatspi

from atspi_client import (Failure, application, check, control, descendants, focused, has, key, press,
                          run_checks, shown_window, text_of, wait_for)

MENU = "Velorin  -  Αρχική Φόρμα"
EXIT = "ΕΞΟΔΟΣ"
ERROR_BOX = "Σφάλμα"
BUTTON, TEXT, SPIN, RADIO, CHART, LABEL = "push button", "text", "spin button", "radio button", "chart", "label"
# The radar's half metre is written with the decimal mark of the locale the program runs in.
locale.setlocale(locale.LC_NUMERIC, "")
HALF_METRE = f"0{locale.localeconv()['decimal_point']}5 m"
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
# After them, and never disabled: the About page's button.
ABOUT = "Σχετικά"

# Each window: the menu button that opens it, its title, and the controls that take the
# focus as (role, name), in tab order from the one the window opens on, its chart last.
# Controls outside the tab chain follow in `others`; `labels` gives each field's label.
WINDOWS = [
    {
        "opened_by": "Περίθλαση από απλή σχισμή",
        "title": "Περίθλαση από απλή σχισμή",
        "tab_chain": [
            (TEXT, "λ — Μήκος κύματος της ακτινοβολίας"),
            (TEXT, "d — Πλάτος της σχισμής"),
            (TEXT, "Θ min — Ελάχιστη γωνία περίθλασης"),
            (TEXT, "Θ max — Μέγιστη γωνία περίθλασης"),
            (BUTTON, "Νέος Υπολογισμός"),
            (BUTTON, EXIT),
            SLIT_CHART,
        ],
        "others": [
            (SPIN, "λ — Μήκος κύματος της ακτινοβολίας"),
            (SPIN, "d — Πλάτος της σχισμής"),
            (SPIN, "Θ min — Ελάχιστη γωνία περίθλασης"),
            (SPIN, "Θ max — Μέγιστη γωνία περίθλασης"),
        ],
        "labels": {
            "λ — Μήκος κύματος της ακτινοβολίας": "λ =",
            "d — Πλάτος της σχισμής": "d =",
            "Θ min — Ελάχιστη γωνία περίθλασης": "min =",
            "Θ max — Μέγιστη γωνία περίθλασης": "max =",
        },
    },
    {
        "opened_by": "Περίθλαση από διπλή σχισμή",
        "title": "Περίθλαση από διπλή σχισμή",
        "tab_chain": [
            (TEXT, "λ — μήκος κύματος της ακτινοβολίας"),
            (TEXT, "d — Πλάτος της σχισμής"),
            (TEXT, "D — Απόσταση μεταξύ 2 σχισμών"),
            (TEXT, "Θ min — Ελάχιστη γωνία περίθλασης"),
            (TEXT, "Θ max — Μέγιστη γωνία περίθλασης"),
            (BUTTON, "Νέος Υπολογισμός"),
            (BUTTON, EXIT),
            SLIT_CHART,
        ],
        "others": [
            (SPIN, "λ — μήκος κύματος της ακτινοβολίας"),
            (SPIN, "d — Πλάτος της σχισμής"),
            (SPIN, "D — Απόσταση μεταξύ 2 σχισμών"),
            (SPIN, "Θ min — Ελάχιστη γωνία περίθλασης"),
            (SPIN, "Θ max — Μέγιστη γωνία περίθλασης"),
        ],
        "labels": {"D — Απόσταση μεταξύ 2 σχισμών": "D =", "d — Πλάτος της σχισμής": "d ="},
    },
    {
        "opened_by": "Στάσιμα κύματα",
        "title": "Στάσιμα  Κύματα",
        # The waves start at once; Έναρξη and the wavelength wait disabled until Παύση.
        "tab_chain": [(BUTTON, "Παύση"), (BUTTON, EXIT), (CHART, "Οδεύων, ανακλώμενο και στάσιμο κύμα")],
        "others": [(BUTTON, "Έναρξη"), (TEXT, "λ — Μήκος Κύματος")],
        "labels": {"λ — Μήκος Κύματος": "λ ="},
    },
    {
        "opened_by": "Radar Doppler",
        "title": "Radar Doppler",
        "tab_chain": [
            (TEXT, "υ — Ταχύτητα αντικειμένου"),
            # Tab enters the radio group at its checked button and leaves it with the next Tab.
            (RADIO, HALF_METRE),
            (BUTTON, EXIT),
            (CHART, "Εκπεμπόμενο, ανακλώμενο και συνιστάμενο κύμα"),
        ],
        # f and f' are values the speed gives: read by their labels, but no tab stops.
        "others": [(RADIO, "100 km"), (RADIO, "500 km"), (RADIO, "1000 km"), (SPIN, "υ — Ταχύτητα αντικειμένου"),
                   (TEXT, "f — Συχνότητα Προσπίπτωντος κύματος"), (TEXT, "f' — Συχνότητα ανακλώμενου κύματος")],
        "labels": {"υ — Ταχύτητα αντικειμένου": "υ =", "f' — Συχνότητα ανακλώμενου κύματος": "f' ="},
    },
    {
        "opened_by": "Πόλωση",
        "title": "Πόλωση",
        "tab_chain": [
            (TEXT, "Γωνία Ανιχνευτή"),
            (BUTTON, "ΥΠΟΛΟΓΙΣΜΟΣ"),
            (BUTTON, EXIT),
            (CHART, "Διάγραμμα της έντασης I(Θ) / Imax ως προς τη γωνία Θ"),
        ],
        "others": [(SPIN, "Γωνία Ανιχνευτή")],
        "labels": {"Γωνία Ανιχνευτή": "ΓΩΝΙΑ ΑΝΙΧΝΕΥΤΗ"},
        "leave_by_escape": True,
    },
]



def tab():
    key("Tab")


def type_text(text):
    subprocess.run(["xdotool", "type", "--delay", "20", text], check=True)


def check_tab_order(window, chain):
    """The window opens on the chain's first control; Tab visits the chain in order and wraps."""
    start = wait_for("a control has the focus", lambda: focused(window))
    check(f"the window opens with the focus on {chain[0]}", start == chain[0])
    for i in range(1, len(chain) + 1):
        tab()
        want = chain[i % len(chain)]
        try:
            wait_for(f"Tab moves the focus to {want}", lambda w=want: focused(window) == w, 5)
        except Failure as failure:
            raise Failure(f"{failure} (focus on {focused(window)})") from None
    check(f"Tab visits {len(chain)} controls in reading order and comes round again", True)


def check_page(app, open_page, page_title, how, beside):
    """A page opens as a frame of its own, its text focused and named by its title; Escape closes only it."""
    open_page()
    page = wait_for(f"{how} shows the page {page_title!r}", lambda: shown_window(app, page_title))
    check("the page is read as a frame", page.getRoleName() == "frame")
    wait_for(f"its text has the focus, named {page_title!r}",
             lambda: focused(page) is not None and focused(page)[1] == page_title)
    key("Escape")
    wait_for("Escape closes the page", lambda: not shown_window(app, page_title))
    check(f"and leaves {beside!r} open", shown_window(app, beside) is not None)


def check_labels(window, labels):
    """Each field is labelled by the label drawn beside it, through a relation."""
    for name, caption in labels.items():
        field = control(window, TEXT, name)
        targets = [
            relation.getTarget(i)
            for relation in field.getRelationSet()
            if relation.getRelationType() == pyatspi.RELATION_LABELLED_BY
            for i in range(relation.getNTargets())
        ]
        check(f"{name!r} is labelled by {caption!r}", [t.name for t in targets] == [caption])


def shown_box(app):
    return shown_window(app, ERROR_BOX)


def check_return_and_error_focus(app, window):
    """Return in a field calculates; the box's «Εντάξει» gives the keyboard back to the field at fault."""
    field = control(window, TEXT, "d — Πλάτος της σχισμής")
    key("Tab")  # from λ, where the window opened, to d
    wait_for("Tab reaches d", lambda: focused(window) == (TEXT, field.name), 5)
    key("ctrl+a")
    type_text("abc")
    key("Return")
    box = wait_for("Return in a field with text that is no number shows the error box", lambda: shown_box(app))
    ok = wait_for("the box has its button", lambda: control(box, BUTTON, "Εντάξει"))
    check("the box's button reads «Εντάξει»", ok is not None)
    key("Return")
    wait_for("Return on «Εντάξει» closes the box", lambda: not shown_box(app))
    wait_for("the keyboard is back in d", lambda: focused(window) == (TEXT, field.name), 5)
    selection = field.queryText()
    check("d's text «abc» is selected for retyping",
          selection.getNSelections() == 1 and tuple(selection.getSelection(0)) == (0, 3))
    type_text("6")
    key("KP_Enter")
    time.sleep(0.5)
    check("keypad Enter calculates again, and a usable d brings no box", not shown_box(app))
    check("d reads 6 again", text_of(field) == "6")


def check_radar_speed(window):
    speed = control(window, TEXT, "υ — Ταχύτητα αντικειμένου")
    echo = control(window, TEXT, "f' — Συχνότητα ανακλώμενου κύματος")
    wait_for("the radar opens in its speed field", lambda: focused(window) == (TEXT, speed.name), 5)
    key("ctrl+a")
    type_text("1209")  # kept as typed; 1209 is out of range, so 120 stays in effect
    wait_for("typing keeps the text as typed", lambda: text_of(speed) == "1209", 5)
    wait_for("the echo frequency follows the last usable speed", lambda: text_of(echo) != "10", 5)
    key("Up")
    wait_for("Up adds a step of 10", lambda: text_of(speed) == "130", 5)
    key("Page_Down")
    wait_for("Page Down takes ten steps, down to 30", lambda: text_of(speed) == "30", 5)
    check("the speed answers typing, Up and Page Down", True)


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
    for name in MENU_BUTTONS + [ABOUT]:
        check(f"menu button {name!r}", control(menu, BUTTON, name) is not None)
    check_tab_order(menu, [(BUTTON, name) for name in MENU_BUTTONS + [ABOUT]])

    for expected in WINDOWS:
        title = expected["title"]
        print(f"\n== {title}")
        press(control(menu, BUTTON, expected["opened_by"]))
        window = wait_for(f"pressing {expected['opened_by']!r} shows {title!r}", lambda: shown_window(app, title))
        check("the window is read as a frame", window.getRoleName() == "frame")
        wait_for("the menu's buttons are disabled", lambda: menu_buttons_enabled(menu, False))
        for role, name in expected["tab_chain"] + expected["others"]:
            check(f"{role} {name!r}", control(window, role, name) is not None)
        check_labels(window, expected["labels"])
        check_tab_order(window, expected["tab_chain"])
        if expected["opened_by"] == "Περίθλαση από απλή σχισμή":
            check_return_and_error_focus(app, window)
            check_page(app, lambda: key("F1"), f"Βοήθεια: {title}", "F1", title)
        if expected["opened_by"] == "Radar Doppler":
            check_radar_speed(window)
        if expected.get("leave_by_escape"):
            key("Escape")
            how = "Escape"
        else:
            press(control(window, BUTTON, EXIT))
            how = f"pressing {EXIT}"
        wait_for(f"{how} hides {title!r}", lambda: not shown_window(app, title))
        wait_for("the menu's buttons come back", lambda: menu_buttons_enabled(menu, True))
        print(f"   ok: {how} hides the window and gives the menu's buttons back")

    print("\n== About")
    check_page(app, lambda: press(control(menu, BUTTON, ABOUT)), "Σχετικά με το Velorin", f"pressing {ABOUT}", MENU)

    print("\n== Leaving")
    press(control(menu, BUTTON, EXIT))
    wait_for(f"pressing the menu's {EXIT} ends the program", lambda: application(pid) is None)
    print(f"   ok: pressing the menu's {EXIT} ends the program")


if __name__ == "__main__":
    sys.exit(run_checks(run, "All accessibility checks passed."))
