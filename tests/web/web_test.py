"""The browser build in headless Chromium: serves the folder on 127.0.0.1,
drives the page through the DevTools protocol and checks what it shows.
    web_test.py WEB-FOLDER [LINUX-VELORIN]
LINUX-VELORIN, the Linux build's program, adds a byte-for-byte comparison of
an exported CSV with its own export. Exits 1 on the first failed check."""
import math
import os
import shutil
import subprocess
import sys
import tempfile
import time

import cdp

WIDTH, HEIGHT = 1280, 800
NAVY = (0, 0, 128)


def near(colour, target, tolerance=40):
    return all(abs(a - b) <= tolerance for a, b in zip(colour, target))


def light(colour):
    return min(colour) >= 200


class Failed(Exception):
    pass


def check(condition, what):
    if not condition:
        raise Failed(what)
    print(f"  ok  {what}")


def wait_until(test, seconds, step=0.2, page=None):
    """Polls `test` (letting the page run) until it is true or time is up."""
    end = time.monotonic() + seconds
    while True:
        value = test()
        if value or time.monotonic() > end:
            return value
        if page:
            page.pump(step)
        else:
            time.sleep(step)


def live_text(page):
    return page.evaluate("document.getElementById('velorin-live').textContent") or ""


def fraction(image, predicate):
    return image.count(predicate) / (image.width * image.height)


def menu_painted(page):
    # The single-slit button (48, 168; 225 x 41 at the menu's origin, which is
    # the page's) light, the gap right of it the menu's navy.
    try:
        button = cdp.shot(page, 48, 168, 225, 41)
        gap = cdp.shot(page, 278, 170, 30, 36)
    except RuntimeError:
        return False  # the page is still being replaced by the new one
    # (Its focus frame, when it has the keyboard, darkens a quarter of it.)
    return fraction(button, light) > 0.6 and fraction(gap, lambda c: near(c, NAVY)) > 0.95


def chart_drawn(page):
    # The single slit's chart: white, with the navy curve over it, and the
    # pattern strip below in many greys.
    chart = cdp.shot(page, 330, 75, 870, 360)
    strip = cdp.shot(page, 330, 600, 870, 4)
    white = fraction(chart, lambda c: c == (255, 255, 255))
    curve = chart.count(lambda c: near(c, NAVY, 60))
    greys = len({c for c in strip.colours() if c[0] == c[1] == c[2]})
    return white > 0.9 and curve > 500 and greys > 50


# Where the message box stands: centred on the page, about 400 x 100.
BOX_MIDDLE = (WIDTH // 2 - 150, HEIGHT // 2 - 25, 300, 50)


def box_shown(page):
    # Qt's light grey box over the middle of the window, the navy around it.
    middle = cdp.shot(page, *BOX_MIDDLE)
    corner = cdp.shot(page, WIDTH - 300, HEIGHT - 200, 200, 100)
    return fraction(middle, light) > 0.8 and fraction(corner, lambda c: near(c, NAVY)) > 0.95


def dialog_shown(page):
    # A dialog centred on the page: the blue of its title bar above the middle.
    above = cdp.shot(page, WIDTH // 2 - 100, HEIGHT // 2 - 120, 200, 120)
    return above.count(lambda c: c[2] > 150 and c[0] < 120 and 100 < c[1] < 200) > 200 * 8


def report_shown(page):
    # The box gone, the window says in the chart's place, in yellow on navy,
    # what was wrong.
    middle = cdp.shot(page, *BOX_MIDDLE)
    report = cdp.shot(page, 240, 66, 260, 22)
    yellow = report.count(lambda c: c[0] > 180 and c[1] > 180 and c[2] < 100)
    return fraction(middle, lambda c: near(c, NAVY)) > 0.95 and yellow > 100


def single_slit_intensity(lam, d, theta_deg):
    beta = math.pi * d * math.sin(math.radians(theta_deg)) / lam
    return (math.sin(beta) / beta) ** 2


def fills_page(page):
    # A window, unlike the menu, reaches the page's right side: its chart or panel, white there.
    right = cdp.shot(page, WIDTH - 120, 90, 80, 30)
    return fraction(right, lambda c: c == (255, 255, 255)) > 0.9


def menu_usable(page):
    # The menu with its buttons enabled again: the single-slit button's caption dark, not grey.
    return menu_painted(page) and cdp.shot(page, 60, 178, 200, 20).count(lambda c: max(c) < 90) > 40


def panel_moves(page, box, seconds=0.6):
    before = cdp.shot(page, *box)
    page.pump(seconds)
    after = cdp.shot(page, *box)
    return before.rows != after.rows


def pixels(path):
    """A picture's size and its RGB bytes, read by ImageMagick."""
    size = subprocess.run(["identify", "-format", "%wx%h", path], capture_output=True, text=True,
                          check=True).stdout
    rgb = subprocess.run(["convert", path, "-alpha", "off", "-depth", "8", "rgb:-"], capture_output=True,
                         check=True).stdout
    return size, rgb


def pixel_difference(a, b):
    """How many pixels two pictures differ in, or why they cannot be compared."""
    (size_a, rgb_a), (size_b, rgb_b) = pixels(a), pixels(b)
    if size_a != size_b:
        return f"sizes {size_a} and {size_b}"
    return sum(1 for i in range(0, len(rgb_a), 3) if rgb_a[i:i + 3] != rgb_b[i:i + 3])


# The Linux build's language and locale for the page's: the decimal mark follows the locale.
LINUX_LOCALES = {"en": "C.UTF-8", "el": "el_GR.UTF-8"}


def linux_export(linux_velorin, language, arguments, path):
    subprocess.run([linux_velorin, "--language", language, "export", *arguments, "--size", f"{WIDTH}x{HEIGHT}",
                    "-o", path], check=True, stdout=subprocess.DEVNULL,
                   env=dict(os.environ, QT_QPA_PLATFORM="offscreen", LC_ALL=LINUX_LOCALES[language]))


def new_download(folder, suffix, before, seconds):
    """The first complete file ending in `suffix` that was not in `before`."""
    def found():
        for name in sorted(os.listdir(folder)):
            if name.endswith(suffix) and name not in before and os.path.getsize(os.path.join(folder, name)) > 0:
                return os.path.join(folder, name)
        return None
    return wait_until(found, seconds)


def download_picture(page, folder):
    """Ctrl+S, then Return for the first choice (PNG): the downloaded file, once the question has closed."""
    before = set(os.listdir(folder))
    page.key("s", "KeyS", 83, modifiers=2)
    check(wait_until(lambda: dialog_shown(page), 10, page=page), "Ctrl+S asks which picture to download")
    page.key("Enter", "Enter", 13, "\r")
    path = new_download(folder, ".png", before, 15)
    check(path is not None and wait_until(lambda: not dialog_shown(page), 10, page=page),
          f"Return downloads the PNG, {os.path.basename(path or '')}, and the question closes")
    return path


def check_same_picture(web_png, linux_velorin, language, arguments, folder):
    linux_png = os.path.join(folder, "linux-" + "-".join(arguments).replace("=", "") + ".png")
    linux_export(linux_velorin, language, arguments, linux_png)
    difference = pixel_difference(web_png, linux_png)
    check(difference == 0, f"it equals the Linux build's export ({' '.join(arguments)}) pixel for pixel"
          + ("" if difference == 0 else f": {difference} differ"))


def pick_table(page, path, text, what):
    """Writes the table, then Ctrl+O: the browser's file chooser, answered with it."""
    with open(path, "w") as f:
        f.write(text)
    choosers = len([e for e in page.events if e["method"] == "Page.fileChooserOpened"])
    page.key("o", "KeyO", 79, modifiers=2)
    opened = wait_until(lambda: [e for e in page.events if e["method"] == "Page.fileChooserOpened"][choosers:],
                        10, page=page)
    check(bool(opened), what)
    page.send("DOM.enable")
    page.send("DOM.setFileInputFiles", {"files": [path], "backendNodeId": opened[0]["params"]["backendNodeId"]})


def enter_lambda(page, text):
    # A click into the slit window's λ field, all of it selected and replaced, then Return.
    page.click(148, 58)
    page.key("a", "KeyA", 65, modifiers=2)
    page.type_text(text)
    page.key("Enter", "Enter", 13, "\r")


def open_window(page, button, says, what):
    page.click(button[0] + 112, button[1] + 20)
    check(wait_until(lambda: says in live_text(page) and fills_page(page), 20, page=page),
          f"{what} opens from its button and fills the page; the live region: {live_text(page)[:70]!r}…")


def close_window(page, exit_middle, what):
    page.click(*exit_middle)
    check(wait_until(lambda: menu_usable(page), 10, page=page), f"ΕΞΟΔΟΣ closes {what}: the menu is back, usable")


def wait_for_download(folder, name, seconds):
    path = os.path.join(folder, name)
    wait_until(lambda: os.path.exists(path) and not os.path.exists(path + ".crdownload")
               and os.path.getsize(path) > 0, seconds)
    return path if os.path.exists(path) else None


def run(folder, linux_velorin):
    downloads = tempfile.mkdtemp(prefix="velorin-downloads-")
    port = cdp.free_port()
    server = subprocess.Popen([sys.executable, "-m", "http.server", "--bind", "127.0.0.1", str(port),
                               "-d", folder], stdout=subprocess.DEVNULL, stderr=subprocess.DEVNULL)
    page = None
    started = time.monotonic()
    try:
        cdp.wait_for_http(f"http://127.0.0.1:{port}/index.html", 20)
        page = cdp.Page(WIDTH, HEIGHT)
        page.send("Page.setDownloadBehavior", {"behavior": "allow", "downloadPath": downloads})
        page.send("Page.setInterceptFileChooserDialog", {"enabled": True})

        print("menu")
        navigated = time.monotonic()
        page.send("Page.navigate", {"url": f"http://127.0.0.1:{port}/index.html?lang=en"})
        check(wait_until(lambda: menu_painted(page), 90, step=0.02, page=page), "the menu is painted")
        print(f"      navigation to painted menu: {time.monotonic() - navigated:.2f} s")
        check(page.evaluate("document.title") == "Velorin", "the page's title is Velorin")
        check(page.evaluate("document.getElementById('screen') instanceof HTMLCanvasElement"),
              "the program's canvas exists")
        check(page.evaluate("document.getElementById('screen').getAttribute('aria-label')")
              == "Velorin: wave phenomena simulations", "the canvas is named in the page's language")
        check(page.evaluate("document.getElementById('status').hidden"), "the loading indicator is gone")
        live = page.evaluate("(function(e){return e && e.getAttribute('role') + ' ' +"
                             " e.getAttribute('aria-live')})(document.getElementById('velorin-live'))")
        check(live == "status polite", "the page has a polite live region")

        print("single-slit window")
        page.click(48 + 112, 168 + 20)
        check(wait_until(lambda: chart_drawn(page), 30, page=page),
              "its button opens the window and the chart is drawn")
        check(wait_until(lambda: "60.0°" in live_text(page), 5, page=page),
              f"the live region holds the chart's description: {live_text(page)!r}")
        check("41.8°" in live_text(page), "the description names the minima at ±41.8° (λ = 4, d = 6)")

        print("a bad value")
        enter_lambda(page, "abc")
        check(wait_until(lambda: box_shown(page), 10, page=page), "λ = abc brings the message box")
        check(live_text(page) == "λ must be a number; “abc” was given.",
              f"the live region says the box's text: {live_text(page)!r}")
        # The field at fault has the keyboard back, its text selected: typing replaces it,
        # even a key typed before the page has run again after Return.
        page.keys_at_once(("Enter", "Enter", 13, "\r"), ("3", "Digit3", 51, "3"))
        check(wait_until(lambda: report_shown(page), 10, page=page),
              "Return closes it; the window shows the report where the chart was")
        page.key("Enter", "Enter", 13, "\r")
        check(wait_until(lambda: "30.0°" in live_text(page), 10, page=page),
              f"the page stays responsive: λ = 3 typed into the field at fault gives minima at ±30.0°: "
              f"{live_text(page)!r}")

        print("readout")
        page.click(760, 250)
        page.key("End", "End", 35)
        check(wait_until(lambda: live_text(page).startswith("θ = 60.00°"), 5, page=page),
              f"End moves the marker to the last sample and the live region reads it: {live_text(page)!r}")
        page.key("ArrowLeft", "ArrowLeft", 37)
        check(wait_until(lambda: live_text(page).startswith("θ = 59.99°"), 5, page=page),
              f"← moves it one sample: {live_text(page)!r}")

        print("exports")
        page.key("e", "KeyE", 69, modifiers=2)
        csv_path = wait_for_download(downloads, "single_slit_lambda3_d6.csv", 15)
        check(csv_path is not None, "Ctrl+E downloads single_slit_lambda3_d6.csv")
        with open(csv_path, "rb") as f:
            lines = f.read().decode("utf-8").splitlines()
        check(lines[0] == "theta_deg,intensity", "its header is theta_deg,intensity")
        theta, intensity = (float(v) for v in lines[1].split(","))
        expected = single_slit_intensity(3, 6, -60)
        check(theta == -60 and abs(intensity - expected) < 1e-6,
              f"its first row is I(−60°) = {expected:.7f} for λ = 3, d = 6: {lines[1]}")
        if linux_velorin:
            linux_csv = os.path.join(downloads, "linux.csv")
            subprocess.run([linux_velorin, "export", "single-slit", "--set", "lambda=3", "--size",
                            f"{WIDTH}x{HEIGHT}", "-o", linux_csv], check=True,
                           env=dict(os.environ, QT_QPA_PLATFORM="offscreen", LANGUAGE="en"))
            with open(csv_path, "rb") as a, open(linux_csv, "rb") as b:
                check(a.read() == b.read(), "the download equals the Linux build's export byte for byte")
        page.key("s", "KeyS", 83, modifiers=2)
        check(wait_until(lambda: dialog_shown(page), 10, page=page), "Ctrl+S asks which picture to download")
        # Ctrl+E typed at once after Return reaches the window, not a page with no window focused.
        os.remove(csv_path)
        page.keys_at_once(("Enter", "Enter", 13, "\r"), ("e", "KeyE", 69, None, 2))
        png_path = wait_for_download(downloads, "single_slit_lambda3_d6.png", 15)
        check(png_path is not None, "Return (PNG, the first) downloads single_slit_lambda3_d6.png")
        check(wait_until(lambda: not dialog_shown(page), 10, page=page), "and the question closes")
        check(wait_for_download(downloads, "single_slit_lambda3_d6.csv", 15) is not None,
              "a Ctrl+E typed with Return reaches the window: the data download again")
        with open(png_path, "rb") as f:
            picture = cdp.png_size(f.read())
        check(picture[0] > 800 and picture[1] > 300, f"it is a PNG of the chart: {picture[0]} x {picture[1]}")
        page.key("s", "KeyS", 83, modifiers=2)
        check(wait_until(lambda: dialog_shown(page), 10, page=page), "Ctrl+S asks again: the window has the keyboard back")
        page.key("Tab", "Tab", 9)
        page.key("Enter", "Enter", 13, "\r")
        svg_path = wait_for_download(downloads, "single_slit_lambda3_d6.svg", 15)
        check(svg_path is not None, "Tab, Return (SVG) downloads single_slit_lambda3_d6.svg")
        check(wait_until(lambda: not dialog_shown(page), 10, page=page), "and the question closes")
        with open(svg_path, "rb") as f:
            svg = f.read()
        check(b"<svg" in svg[:2000] and svg.rstrip().endswith(b"</svg>"), "it is an SVG drawing")

        print("measured points")
        pick_table(page, os.path.join(downloads, "angles.csv"),
                   "theta_deg,intensity\n-20,0.1\n-10,0.6\n0,1.0\n10,0.62\n20,0.09\n",
                   "Ctrl+O asks the browser for a file")
        check(wait_until(lambda: "−30.0° to 30.0°" in live_text(page) or "-30.0° to 30.0°" in live_text(page),
                         10, page=page),
              f"the picked table is loaded and the range set around its points: {live_text(page)!r}")

        # A table of positions asks for L first, in a dialog that does not wait.
        pick_table(page, os.path.join(downloads, "positions.csv"),
                   "x_mm,intensity\n-300,0.1\n-150,0.6\n0,1.0\n150,0.62\n300,0.09\n",
                   "Ctrl+O asks for a file again")
        check(wait_until(lambda: dialog_shown(page), 10, page=page),
              "a table of positions brings the dialog asking for L")
        # L = 1000 mm, as the dialog offers; Ctrl+E typed with Return (the same name: the earlier
        # download goes first).
        os.remove(csv_path)
        page.keys_at_once(("Enter", "Enter", 13, "\r"), ("e", "KeyE", 69, None, 2))
        check(wait_until(lambda: "positions.csv" in live_text(page), 10, page=page),
              f"accepting L loads the table: {live_text(page)!r}")
        again = wait_for_download(downloads, "single_slit_lambda3_d6.csv", 15)
        check(again is not None, "the window has the keyboard back after the dialog: Ctrl+E downloads again")
        with open(again, "rb") as f:
            rows = [line.split(",") for line in f.read().decode("utf-8").splitlines()]
        check(",".join(rows[0]).startswith("theta_deg,intensity,measured_theta_deg,measured_intensity"),
              f"with the measured points' columns: {','.join(rows[0])}")
        measured = [row[3] for row in rows[1:] if len(row) > 3 and row[3]]
        check(measured == ["0.1", "0.6", "1", "0.62", "0.09"],
              f"the measured intensities as the table has them, with a double's digits: {measured}")

        print("back to the menu")
        close_window(page, (40 + 88, 392 + 20), "the window")

        print("the other windows")
        open_window(page, (48, 240), "Interference maxima", "the double slit")
        if linux_velorin:
            check_same_picture(download_picture(page, downloads), linux_velorin, "en", ["double-slit"], downloads)
        close_window(page, (48 + 88, 432 + 20), "the double slit")
        open_window(page, (312, 168), "Three waves", "standing waves")
        check(panel_moves(page, (300, 40, 900, 190)), "the waves move")
        close_window(page, (32 + 80, 328 + 32), "standing waves")
        open_window(page, (312, 240), "Emitted and reflected waves", "the radar")
        close_window(page, (26 + 67, 512 + 24), "the radar")
        open_window(page, (183, 312), "Maximum I/Imax", "polarization")
        close_window(page, (32 + 53, 200 + 28), "polarization")

        print("in Greek, with the decimal comma (the browser's language el-GR)")
        page.send("Emulation.setUserAgentOverride",
                  {"userAgent": page.evaluate("navigator.userAgent"), "acceptLanguage": "el-GR"})
        page.send("Page.navigate", {"url": f"http://127.0.0.1:{port}/index.html"})
        check(wait_until(lambda: menu_usable(page), 60, page=page), "the page loads again and the menu is painted")
        open_window(page, (48, 168), "Ελάχιστα στις −41,8° και 41,8°", "the single slit, in Greek,")
        enter_lambda(page, "abc")
        check(wait_until(lambda: box_shown(page), 10, page=page), "λ = abc brings the box")
        check(live_text(page) == "Το λ πρέπει να είναι αριθμός· δόθηκε «abc».",
              f"which says so in Greek, as the Linux build does: {live_text(page)!r}")
        page.key("Enter", "Enter", 13, "\r")
        check(wait_until(lambda: report_shown(page), 10, page=page), "Return closes it")
        page.type_text("3,5")
        page.key("Enter", "Enter", 13, "\r")
        check(wait_until(lambda: "Ελάχιστα στις −35,7° και 35,7°" in live_text(page), 10, page=page),
              f"λ = 3,5 is read with the comma: minima at ±35,7°: {live_text(page)!r}")
        if linux_velorin:
            check_same_picture(download_picture(page, downloads), linux_velorin, "el",
                               ["single-slit", "--set", "lambda=3.5"], downloads)
        close_window(page, (40 + 88, 392 + 20), "the window")

        page.pump(0.5)
        errors = page.console_errors()
        check(not errors, "no error in the console" + ("" if not errors else f": {errors[:5]}"))
        print(f"web test passed in {time.monotonic() - started:.1f} s")
        return 0
    except (Failed, TimeoutError, RuntimeError) as failure:
        # A page that waits in a nested loop stops answering the protocol: a timeout.
        print(f"  FAILED  {type(failure).__name__ if not isinstance(failure, Failed) else ''} {failure}")
        if page:
            shot_path = os.path.join(tempfile.gettempdir(), "velorin-web-test-failure.png")
            try:
                picture = page.screenshot()
                with open(shot_path, "wb") as f:
                    f.write(picture)
                print(f"  the page at the failure: {shot_path}")
            except (TimeoutError, RuntimeError):
                print("  the page does not answer")
            errors = page.console_errors()
            if errors:
                print("  console errors:", *errors[:10], sep="\n    ")
        return 1
    finally:
        if page:
            page.close()
        server.terminate()
        server.wait(10)
        shutil.rmtree(downloads, ignore_errors=True)


if __name__ == "__main__":
    if len(sys.argv) not in (2, 3):
        print(__doc__, file=sys.stderr)
        sys.exit(2)
    sys.exit(run(sys.argv[1], sys.argv[2] if len(sys.argv) == 3 else None))
