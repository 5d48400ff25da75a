#!/usr/bin/env python3
"""Plays Pelumo through the AT-SPI tree: finds its radio groups and board, starts a game, reads the cells,
moves the cursor and checks the window captions. Every wait has a deadline."""
import os
import signal
import subprocess
import sys
import threading
import time

import pyatspi

exe = sys.argv[1]
failures = []


def check(condition, message):
    if not condition:
        failures.append(message)
        print("FAIL:", message, flush=True)


def wait_for(what, probe, seconds=15):
    deadline = time.monotonic() + seconds
    error = None
    while time.monotonic() < deadline:
        try:
            value = probe()
        except Exception as e:  # the tree may change while it is read
            value, error = None, e
        if value:
            return value
        time.sleep(0.05)
    raise SystemExit(f"FAIL: timed out waiting for {what} (last error: {error!r})")


def find(root, predicate):
    return pyatspi.findDescendant(root, predicate, True)


def named(role, name):
    return lambda a: a is not None and a.getRole() == role and a.name == name


def showing(a):
    return a.getState().contains(pyatspi.STATE_SHOWING)


def press(button):
    button.queryAction().doAction(0)


def window_names(pid):
    out = subprocess.run(["xdotool", "search", "--onlyvisible", "--pid", str(pid)], capture_output=True,
                         text=True, timeout=10).stdout.split()
    names = []
    for wid in out:
        names.append(subprocess.run(["xdotool", "getwindowname", wid], capture_output=True, text=True,
                                    timeout=10).stdout.strip())
    return names


def app_named(name):
    desktop = pyatspi.Registry.getDesktop(0)
    for i in range(desktop.childCount):
        child = desktop.getChildAtIndex(i)
        if child is not None and child.name == name:
            return child
    return None


# The accessibility bus and its registry are up before the game starts, so that the game finds them.
wait_for("the accessibility registry", lambda: pyatspi.Registry.getDesktop(0) is not None)
game = subprocess.Popen([exe], cwd=os.path.dirname(exe))
try:
    try:
        app = wait_for("the game on the accessibility bus", lambda: app_named("Pelumo"), seconds=20)
    except SystemExit:
        # A game that started while the registry was still coming up may never show there: once more.
        print("the game did not appear on the accessibility bus; starting it again", flush=True)
        game.kill()
        game.wait(timeout=10)
        game = subprocess.Popen([exe], cwd=os.path.dirname(exe))
        app = wait_for("the game on the accessibility bus", lambda: app_named("Pelumo"), seconds=30)
    dialog = wait_for("the main dialog", lambda: find(app, lambda a: a.getRole() == pyatspi.ROLE_DIALOG))
    check(dialog.name == "ぺるも", f"main dialog named {dialog.name!r}")
    check(wait_for("the main window's caption", lambda: window_names(game.pid)) == ["ぺるも"],
          f"window captions {window_names(game.pid)}")

    start = wait_for("スタート", lambda: find(dialog, lambda a: named(pyatspi.ROLE_PUSH_BUTTON, "スタート")(a)
                                              and showing(a)))
    press(start)

    stage = wait_for("the Stage group", lambda: find(dialog, lambda a: a.name == "Stage" and showing(a)))
    level = find(dialog, lambda a: a.name == "Level")
    check(stage.childCount == 10, f"Stage holds {stage.childCount} children")
    check(level is not None and level.childCount == 5, "Level holds five radio buttons")
    radios = [stage.getChildAtIndex(i) for i in range(stage.childCount)]
    check(all(r.getRole() == pyatspi.ROLE_RADIO_BUTTON for r in radios), "the stages are radio buttons")
    check([r.name for r in radios] == [str(n) for n in range(1, 11)], f"stage names {[r.name for r in radios]}")
    check(radios[0].getState().contains(pyatspi.STATE_CHECKED), "stage 1 starts checked")
    press(radios[2])
    wait_for("stage 3 checked", lambda: radios[2].getState().contains(pyatspi.STATE_CHECKED))
    check(not radios[0].getState().contains(pyatspi.STATE_CHECKED), "stage 1 unchecked after choosing 3")

    board = find(dialog, lambda a: a.getRole() == pyatspi.ROLE_TABLE)
    check(board is not None, "the board is a table")
    table = board.queryTable()
    check((table.nRows, table.nColumns) == (9, 9), f"board of {table.nRows} x {table.nColumns}")

    press(find(dialog, named(pyatspi.ROLE_PUSH_BUTTON, "始める")))
    # The game has started once the dealt cells are named as given. Any cell may be blank, the first too.
    wait_for("digits on the board",
             lambda: any("固定" in table.getAccessibleAt(r, c).name for r in range(9) for c in range(9)))
    names = [[table.getAccessibleAt(r, c).name for c in range(9)] for r in range(9)]
    for r in range(9):
        for c in range(9):
            check(names[r][c].startswith(f"{r + 1}行 {c + 1}列 "), f"cell name {names[r][c]!r}")
    given = sum("固定" in n for row in names for n in row)
    empty = sum("空き" in n for row in names for n in row)
    check(given >= 71 and empty >= 1 and given + empty == 81, f"{given} given and {empty} empty cells")
    print("row 1:", " / ".join(names[0]), flush=True)

    # The cursor cell has the focus; a key moves both.
    focused = lambda: [c for c in range(9) if table.getAccessibleAt(0, c).getState().contains(pyatspi.STATE_FOCUSED)]
    check(wait_for("the focused cell", focused) == [0], f"focused cells of row 1: {focused()}")
    wid = subprocess.run(["xdotool", "search", "--onlyvisible", "--pid", str(game.pid)], capture_output=True,
                         text=True, timeout=10).stdout.split()[0]
    subprocess.run(["xdotool", "windowfocus", "--sync", wid, "key", "--window", wid, "Right"], timeout=10)
    wait_for("the focus on the second cell", lambda: focused() == [1])

    # Found afresh on every try: a proxy that the client library keeps may outlive what it stands for.
    wait_for("止める pressed", lambda: press(find(dialog, named(pyatspi.ROLE_PUSH_BUTTON, "止める"))) or True)
    wait_for("the game stopped",
             lambda: not any("固定" in table.getAccessibleAt(r, c).name for r in range(9) for c in range(9)))
    # The buttons follow the running flag at the next half-second tick: 終了 is waited for until enabled.
    done = wait_for("終了 shown", lambda: find(dialog, lambda a: named(pyatspi.ROLE_PUSH_BUTTON, "終了")(a)
                                               and showing(a) and a.getState().contains(pyatspi.STATE_ENABLED)))
    press(done)
    settings = wait_for("title mode", lambda: find(dialog, lambda a: named(pyatspi.ROLE_PUSH_BUTTON, "設定")(a)
                                                   and showing(a)))
    # The settings dialog is modal: the press returns when it closes, so it is pressed from a thread of its own.
    presser = threading.Thread(target=press, args=(settings,), daemon=True)
    presser.start()
    names = wait_for("the settings window", lambda: [n for n in window_names(game.pid) if n != "ぺるも"])
    check(names == ["設定"], f"settings window captions {names}")
    wid = subprocess.run(["xdotool", "search", "--onlyvisible", "--name", "^設定$"], capture_output=True,
                         text=True, timeout=10).stdout.split()[0]
    subprocess.run(["xdotool", "windowfocus", "--sync", wid, "key", "--window", wid, "Escape"], timeout=10)
    wait_for("the settings window closed", lambda: window_names(game.pid) == ["ぺるも"])
    presser.join(timeout=10)
finally:
    game.send_signal(signal.SIGTERM)
    try:
        code = game.wait(timeout=10)
    except subprocess.TimeoutExpired:
        game.kill()
        code = "killed"
check(code == 0, f"the game ended with {code}")
if failures:
    sys.exit(1)
print("The accessibility tree plays the game.")
