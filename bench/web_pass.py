"""The single slit's pass in the browser build, in headless Chromium: the page
at the window's size, then Return in λ (which runs the whole pass) typed in
batches inside the page, timed there. Prints one line per size:
"WIDTHxHEIGHT MEDIAN_MS" (the median over the batches of the time per pass).
    web_pass.py WEB-FOLDER BATCHES PER-BATCH WIDTHxHEIGHT..."""
import os
import subprocess
import sys

sys.path.insert(0, os.path.join(os.path.dirname(os.path.abspath(__file__)), "..", "tests", "web"))
import cdp  # noqa: E402

# Synthetic key events reach the program's canvas as typed ones do; performance.now()
# is coarse (0.1 ms) in a page without cross-origin isolation, hence the batches.
TIMING = """(function(batches, perBatch) {
    const canvas = document.getElementById('screen');
    const key = (type, name) => canvas.dispatchEvent(
        new KeyboardEvent(type, {key: name, code: name, bubbles: true, cancelable: true}));
    const times = [];
    for (let b = 0; b < batches; ++b) {
        const start = performance.now();
        for (let i = 0; i < perBatch; ++i) { key('keydown', 'Enter'); key('keyup', 'Enter'); }
        times.push((performance.now() - start) / perBatch);
    }
    return times;
})(%d, %d)"""


def wait_until(test, seconds, page):
    import time
    end = time.monotonic() + seconds
    while not test():
        if time.monotonic() > end:
            raise TimeoutError("the page did not get there")
        page.pump(0.1)


def median_pass(folder, port, width, height, batches, per_batch):
    page = cdp.Page(width, height)
    try:
        page.send("Page.navigate", {"url": f"http://127.0.0.1:{port}/index.html?lang=en"})
        wait_until(lambda: page.evaluate("document.getElementById('status').hidden"), 90, page)
        page.pump(1)
        page.click(48 + 112, 168 + 20)  # the menu's single-slit button
        wait_until(lambda: "Minima" in (page.evaluate(
            "document.getElementById('velorin-live').textContent") or ""), 30, page)
        page.click(148, 58)  # into λ
        page.pump(0.5)
        page.evaluate(TIMING % (3, per_batch))  # warm-up
        times = sorted(page.evaluate(TIMING % (batches, per_batch)))
        return times[len(times) // 2]
    finally:
        page.close()


def main():
    folder, batches, per_batch = sys.argv[1], int(sys.argv[2]), int(sys.argv[3])
    port = cdp.free_port()
    server = subprocess.Popen([sys.executable, "-m", "http.server", "--bind", "127.0.0.1", str(port), "-d", folder],
                              stdout=subprocess.DEVNULL, stderr=subprocess.DEVNULL)
    try:
        cdp.wait_for_http(f"http://127.0.0.1:{port}/index.html", 20)
        for size in sys.argv[4:]:
            width, height = (int(v) for v in size.split("x"))
            print(f"{size} {median_pass(folder, port, width, height, batches, per_batch):.3f}", flush=True)
    finally:
        server.terminate()
        server.wait(10)


if __name__ == "__main__":
    main()
