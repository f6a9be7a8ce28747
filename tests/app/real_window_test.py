#!/usr/bin/env python3
"""Plays the real program in a real X window: starts `frontier` on a virtual X server (Xvfb, SDL's x11
driver), drags the mouse across the window with xdotool as a player would, and checks from screenshots of the
screen that the character walked (the camera follows it, so the map slides the other way), clicks the HUD's
settings button and the settings window's music button, and checks from the saved preferences that the game
saved itself on quit with the music muted.

Usage: real_window_test.py FRONTIER WORK_FOLDER
"""
import json
import os
import shutil
import struct
import subprocess
import sys
import time

SCREEN = (1280, 800)
START_SECONDS = 30.0
ATTEMPTS = 3


def run(*command):
    return subprocess.run(command, check=True, capture_output=True, text=True).stdout.strip()


def read_screen():
    """The screen as rows of (r, g, b), read from an X window dump (xwd) of the root window."""
    data = subprocess.run(["xwd", "-root", "-silent"], check=True, capture_output=True).stdout
    fields = struct.unpack(">25I", data[:100])
    header_size, width, height = fields[0], fields[4], fields[5]
    byte_order, bits_per_pixel, bytes_per_line, colours = fields[7], fields[11], fields[12], fields[19]
    step = bits_per_pixel // 8
    offset = header_size + colours * 12
    rows = []
    for y in range(height):
        line = data[offset + y * bytes_per_line: offset + (y + 1) * bytes_per_line]
        if byte_order == 0:  # least significant byte first: blue, green, red
            rows.append([(line[x + 2], line[x + 1], line[x]) for x in range(0, width * step, step)])
        else:
            rows.append([(line[x + step - 3], line[x + step - 2], line[x + step - 1])
                         for x in range(0, width * step, step)])
    return rows


def pad_centre(rows):
    """The mean position of the yellow purchase pads' pixels, or None when none shows."""
    xs = ys = count = 0
    for y in range(0, len(rows), 2):
        for x in range(0, len(rows[y]), 2):
            r, g, b = rows[y][x]
            if r > 220 and g > 190 and b < 150:
                xs += x
                ys += y
                count += 1
    return (xs / count, ys / count) if count > 200 else None


def distinct_colours(rows):
    return len({pixel for row in rows[::8] for pixel in row[::8]})


def start_x_server():
    """A virtual X server on the first free display number, which it reports itself (tests run in parallel)."""
    read_end, write_end = os.pipe()
    server = subprocess.Popen(["Xvfb", "-displayfd", str(write_end), "-screen", "0", f"{SCREEN[0]}x{SCREEN[1]}x24",
                               "-nolisten", "tcp"], pass_fds=(write_end,), stdout=subprocess.DEVNULL,
                              stderr=subprocess.DEVNULL)
    os.close(write_end)
    with os.fdopen(read_end) as reply:
        number = reply.readline().strip()
    if not number:
        sys.exit("Xvfb did not start")
    return server, f":{number}"


def wait_for_window(game):
    deadline = time.time() + START_SECONDS
    while time.time() < deadline:
        if game.poll() is not None:
            sys.exit(f"frontier exited early with {game.returncode}")
        found = subprocess.run(["xdotool", "search", "--name", "Frontier"], capture_output=True, text=True)
        if found.returncode == 0 and found.stdout.strip():
            return found.stdout.split()[0]
        time.sleep(0.2)
    sys.exit("no Frontier window appeared")


def wait_for_region():
    """Waits until loading is over and the region stands still on the screen: the pads show and stay put."""
    deadline = time.time() + START_SECONDS
    last = None
    while time.time() < deadline:
        screen = read_screen()
        centre = pad_centre(screen)
        if centre and last and abs(centre[0] - last[0]) < 2 and abs(centre[1] - last[1]) < 2:
            return screen, centre
        last = centre
        time.sleep(0.5)
    sys.exit("the region never showed its purchase pads")


def drag(window, start, direction, seconds):
    """Presses the left button at start, moves the pointer along direction in small steps and holds it there
    for the given seconds before letting go: the character walks that way while the button is held."""
    run("xdotool", "mousemove", "--window", window, str(start[0]), str(start[1]))
    run("xdotool", "mousedown", "1")
    for step in range(1, 6):
        run("xdotool", "mousemove", "--window", window, str(start[0] + step * direction[0]),
            str(start[1] + step * direction[1]))
        time.sleep(0.02)
    time.sleep(seconds)
    run("xdotool", "mouseup", "1")


def canvas_point(window, anchor, offset):
    """The screen position, inside the window, of a point of the UI: the canvas is laid out for 1280x720 and
    scaled by the geometric mean of the window's width and height ratios. anchor is a fraction of the window
    (0, 0 the bottom left), offset is in canvas units with y up."""
    geometry = run("xdotool", "getwindowgeometry", "--shell", window)
    size = dict(line.split("=") for line in geometry.splitlines())
    width, height = int(size["WIDTH"]), int(size["HEIGHT"])
    scale = ((width / 1280) * (height / 720)) ** 0.5
    return (round(anchor[0] * width + offset[0] * scale), round((1 - anchor[1]) * height - offset[1] * scale))


def click(window, point):
    run("xdotool", "mousemove", "--window", window, str(point[0]), str(point[1]))
    time.sleep(0.1)
    run("xdotool", "mousedown", "1")
    time.sleep(0.1)
    run("xdotool", "mouseup", "1")
    time.sleep(1.0)  # the window's opening animation


# From data/templates/UI/GameUI.json and UI/SettingsWindow.json: the settings button hangs 24 units in from
# the top right corner and is 84 units wide; the music button sits 150 right and 100 up of the window centre.
SETTINGS_BUTTON = ((1, 1), (-24 - 42, -24 - 42))
MUSIC_BUTTON = ((0.5, 0.5), (150, 100))


def main():
    frontier, work = sys.argv[1], sys.argv[2]
    shutil.rmtree(work, ignore_errors=True)
    prefs = os.path.join(work, "prefs")
    os.makedirs(prefs)
    server, display = start_x_server()
    game = None
    try:
        os.environ["DISPLAY"] = display
        env = dict(os.environ, SDL_VIDEODRIVER="x11", SDL_AUDIODRIVER="dummy")
        log = open(os.path.join(work, "frontier.log"), "w")
        game = subprocess.Popen([frontier, "--prefs", prefs], env=env, stdout=log, stderr=subprocess.STDOUT)
        window = wait_for_window(game)
        before, start = wait_for_region()
        assert distinct_colours(before) > 20, "the window shows no scene"

        # Walk east (to the right of the screen): the camera follows, so the pads slide to the left. The first
        # drag may come while the game still holds input back (the end of loading on a busy machine): try again.
        shift = 0.0
        for _ in range(ATTEMPTS):
            drag(window, (640, 360), (20, 0), 0.6)
            time.sleep(2.0)  # the camera catches up
            after = pad_centre(read_screen())
            assert after, "no purchase pad on the screen after the walk"
            shift = after[0] - start[0]
            print(f"pads moved {shift:.0f} px across the screen")
            if shift < -30:
                break
        assert shift < -30, f"the map did not slide left as the character walked east ({shift:.0f} px)"

        click(window, canvas_point(window, *SETTINGS_BUTTON))
        click(window, canvas_point(window, *MUSIC_BUTTON))

        game.terminate()  # the window's quit: the game saves on the way out
        assert game.wait(timeout=30) == 0, f"frontier exited with {game.returncode}"
        with open(os.path.join(prefs, "preferences.json")) as file:
            snapshot = json.loads(json.load(file)["snapshot"])
        region = json.loads(snapshot["_gameStr"])["_datas"][0]["_region"]
        assert region == 1, f"the saved game is not of region 1: {region}"
        with open(os.path.join(prefs, "preferences.json")) as file:
            settings = json.loads(json.load(file).get("settings", "{}"))
        assert settings.get("_muteMusic") is True, f"the music button did not mute the music: {settings}"
    finally:
        if game and game.poll() is None:
            game.kill()
        server.terminate()
        server.wait()
    print("the character walked in a real window, the settings muted the music and the game saved on quit")


if __name__ == "__main__":
    main()
