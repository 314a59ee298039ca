#!/usr/bin/env python3
"""Runs korvane_remote.exe under Wine against the test engine and checks what the engine logged.

Usage: host_tests.py <folder with korvane_remote.exe>. Expects a display (run under xvfb-run) and WINEPREFIX
pointing at a fresh folder; one prefix serves every case. Prints PASS/FAIL per case and a summary line; exit
code 0 when all passed, 1 when any failed, 77 when Wine cannot start at all.
"""
import os
import subprocess
import sys
import tempfile
import time

WINE = os.environ.get("KR_WINE", "/usr/lib/wine/wine64")
WINESERVER = os.environ.get("KR_WINESERVER", "/usr/lib/wine/wineserver")
RUN_TIMEOUT_S = 30
SKIP = 77

THEME_KEY = r"HKCU\Software\Microsoft\Windows\CurrentVersion\Themes\Personalize"
DESKTOP_KEY = r"HKCU\Control Panel\Desktop"
TITLE_HEX = "vozuriravar Evaror".encode().hex()
PLUGINS = ["ConnectivityPlugin", "WebViewPlugin", "VideoLibrariesPlugin", "VideoOutputPlugin",
           "PermissionsPlugin", "AudioRecorderPlugin", "UrlOpenerPlugin", "SystemVolumePlugin"]
WS_VISIBLE = 0x10000000
WS_OVERLAPPEDWINDOW = 0x00CF0000
COINIT_APARTMENTTHREADED = 2
SW_SHOWNORMAL = 1
COMPATIBILITY_IDS = ["{35138b9a-5d96-4fbd-8e2d-a2440225f93a}", "{4a2f28e3-53b9-4441-ba9c-d69d4a4a6e38}",
                     "{1f676c76-80e1-4239-95bb-83d0f6d0da78}", "{8e0f7a12-bfb3-4fe8-b9a5-48fd50a15a9a}"]


class Log:
    """The test engine's log: a list of (event, {key: value}) in order."""

    def __init__(self, text):
        self.entries = []
        for line in text.splitlines():
            parts = line.split()
            if not parts:
                continue
            fields = dict(p.split("=", 1) for p in parts[1:] if "=" in p)
            self.entries.append((parts[0], fields))

    def all(self, event, **match):
        return [(i, f) for i, (e, f) in enumerate(self.entries)
                if e == event and all(f.get(k) == str(v) for k, v in match.items())]

    def first(self, event, **match):
        found = self.all(event, **match)
        return found[0] if found else (None, None)

    def index(self, event, **match):
        return self.first(event, **match)[0]

    def events(self):
        return [e for e, _ in self.entries]


class Checks:
    def __init__(self):
        self.passed = 0
        self.failed = 0

    def case(self, name, problems):
        if problems:
            self.failed += 1
            print(f"FAIL {name}")
            for problem in problems:
                print(f"     - {problem}")
        else:
            self.passed += 1
            print(f"PASS {name}")


def windows_path(path):
    return "Z:" + os.path.abspath(path).replace("/", "\\")


def wine(args, env=None, cwd=None):
    started = time.monotonic()
    try:
        return _wine(args, env, cwd)
    finally:
        if os.environ.get("KR_HOST_TEST_TIMING"):
            print(f"     {time.monotonic() - started:5.1f}s wine {' '.join(os.path.basename(a) for a in args[:3])}")


def _wine(args, env=None, cwd=None):
    # Output goes through files, not pipes: Wine's background services inherit the handles and would keep a
    # pipe open long after the program itself has ended.
    with tempfile.TemporaryFile() as out, tempfile.TemporaryFile() as err:
        result = subprocess.run([WINE] + args, env=env, cwd=cwd, stdout=out, stderr=err, timeout=RUN_TIMEOUT_S)
        out.seek(0)
        err.seek(0)
        result.stdout = out.read().decode(errors="replace")
        result.stderr = err.read().decode(errors="replace")
    return result


def reg_set(key, name, value):
    if value is None:
        wine(["reg", "delete", key, "/v", name, "/f"])
    else:
        result = wine(["reg", "add", key, "/v", name, "/t", "REG_DWORD", "/d", str(value), "/f"])
        if result.returncode != 0:
            raise RuntimeError(f"reg add {key} {name} failed: {result.stderr.strip()}")


class Host:
    def __init__(self, bin_dir, work_dir):
        self.bin_dir = bin_dir
        self.work_dir = work_dir
        self.runs = 0

    def run(self, args=(), env=None, dpi=96, light_theme=0, via_launcher=None):
        """Starts the host once; gives (exit code, Log, stderr)."""
        reg_set(DESKTOP_KEY, "LogPixels", dpi)
        reg_set(THEME_KEY, "AppsUseLightTheme", light_theme)
        self.runs += 1
        log_path = os.path.join(self.work_dir, f"run{self.runs}.log")
        run_env = dict(os.environ)
        run_env["KR_HOST_TEST_LOG"] = windows_path(log_path)
        run_env.update(env or {})
        program = os.path.join(self.bin_dir, "korvane_remote.exe")
        if via_launcher:
            command = [os.path.join(self.bin_dir, "test_launcher.exe"), via_launcher, windows_path(program)]
        else:
            command = [program] + list(args)
        try:
            result = wine(command, env=run_env, cwd=self.bin_dir)
            code, stderr = result.returncode, result.stderr
        except subprocess.TimeoutExpired:
            code, stderr = "timeout", ""
        text = open(log_path, encoding="utf-8", errors="replace").read() if os.path.exists(log_path) else ""
        return code, Log(text), stderr


def expect(problems, condition, message):
    if not condition:
        problems.append(message)


def arguments(log, event="entry_point"):
    _, head = log.first(event)
    if head is None:
        return None
    return [bytes.fromhex(f["hex"]) if f["hex"] != "-" else b"" for _, f in log.all(event + "_arg")]


def in_order(log, names):
    """Problems when the events do not occur, or not in this order."""
    positions = []
    for name in names:
        event, *pairs = name.split()
        match = dict(pair.split("=", 1) for pair in pairs)
        position = log.index(event, **match)
        if position is None:
            return [f"'{name}' missing"]
        positions.append(position)
    if positions != sorted(positions):
        return [f"order wrong: {list(zip(names, positions))}"]
    return []


def window_rect(log, event="after_first_frame"):
    _, fields = log.first(event)
    return fields.get("rect") if fields else None


def check_resources(checks, host):
    result = wine([os.path.join(host.bin_dir, "test_launcher.exe"), "resources",
                   windows_path(os.path.join(host.bin_dir, "korvane_remote.exe"))], cwd=host.bin_dir)
    out = result.stdout
    lines = out.splitlines()
    problems = []
    expect(problems, "icon_group count=1" in lines, "icon group 101 with one image expected")
    expect(problems, "icon width=128 height=128 bits=32 image_width=128 image_height=128 image_bits=32" in lines,
           "icon image 128x128 at 32 bpp expected")
    checks.case("resources: icon group 101 holds one 128x128 32-bit image", problems)

    problems = []
    manifest = out.split("manifest_begin", 1)[-1].split("manifest_end", 1)[0] if "manifest_begin" in out else ""
    expect(problems, manifest, "no manifest")
    expect(problems, 'level="asInvoker"' in manifest and 'uiAccess="false"' in manifest, "asInvoker without uiAccess")
    expect(problems, ">PerMonitorV2<" in manifest, "PerMonitorV2 DPI awareness")
    for guid in COMPATIBILITY_IDS:
        expect(problems, f'Id="{guid}"' in manifest, f"compatibility id {guid}")
    checks.case("resources: manifest (asInvoker, PerMonitorV2, Windows 7/8/8.1/10)", problems)

    problems = []
    for line in ["version file=4.0.4.45 product=4.0.4.45", "translation language=0409 codepage=1252",
                 "string FileVersion=4.0.4+45", "string ProductVersion=4.0.4+45",
                 "string OriginalFilename=korvane_remote.exe"]:
        expect(problems, line in lines, f"'{line}' expected")
    checks.case("resources: version block 4.0.4.45 / 4.0.4+45, US English 1252", problems)


def check_normal_run(checks, host):
    code, log, stderr = host.run(["a", "b"], env={"KR_TEST_ACTIONS": "theme,claim,fonts,dpi,close"})

    problems = []
    expect(problems, code == 0, f"exit code {code}, expected 0")
    expect(problems, arguments(log, "engine_create") == [b"a", b"b"], f"engine got {arguments(log, 'engine_create')}")
    expect(problems, arguments(log) == [b"a", b"b"], f"entry point got {arguments(log)}")
    checks.case("arguments: \"a\" \"b\" reach the entry point in order, without the program's name", problems)

    problems = in_order(log, ["attach_console parent=1", "co_initialize", "register_class", "dpi",
                              "create_window", "engine_create", "view_controller_create", "message_loop_start"])
    expect(problems, not log.all("alloc_console"), "a console of its own was opened")
    _, co = log.first("co_initialize")
    expect(problems, co and co["flags"] == str(COINIT_APARTMENTTHREADED), "COM not initialised as STA")
    checks.case("start-up: parent console, COM (STA), window, engine, message loop in this order", problems)

    problems = []
    _, created = log.first("engine_create")
    expect(problems, created is not None, "engine not created")
    if created:
        for key, text in [("assets", "data\\korvane_assets"), ("icu", "data\\icudtl.dat"), ("app", "data\\app.so")]:
            expect(problems, created[key] == text.encode().hex(), f"{key} path {bytes.fromhex(created[key])!r}")
        expect(problems, created["entry"] == "-", "entry point name not empty")
        expect(problems, created["options"] == "0,0,0,0", "options not zero")
    checks.case("engine project: data\\ paths, default entry point, zero options", problems)

    problems = []
    _, window_class = log.first("register_class")
    expect(problems, window_class is not None, "window class not registered")
    if window_class:
        expect(problems, window_class["style"] == "3", "class style not CS_HREDRAW|CS_VREDRAW")
        expect(problems, window_class["icon"] == "1" and window_class["cursor"] == "1", "icon or cursor missing")
        expect(problems, window_class["background"] == "0", "class has a background brush")
        expect(problems, window_class["extra"] == "0,0", "class or window extra bytes")
    _, window = log.first("create_window", title=TITLE_HEX)
    expect(problems, window is not None, "no window with the title \"vozuriravar Evaror\"")
    if window:
        style = int(window["style"], 16)
        expect(problems, style & ~WS_VISIBLE == WS_OVERLAPPEDWINDOW, f"style {window['style']}")
        expect(problems, not style & WS_VISIBLE, "window created visible")
    checks.case("window class and window: styles, icon, cursor, title, created hidden", problems)

    problems = []
    registered = [f["name"] for _, f in log.all("plugin")]
    expect(problems, registered == PLUGINS, f"plug-ins registered {registered}")
    for _, f in log.all("plugin"):
        expect(problems, f["registrar"] == f["name"], f"{f['name']} got the registrar of {f['registrar']}")
        expect(problems, f["visible"] == "0", f"{f['name']} registered while the window was visible")
    last_plugin = max((i for i, _ in log.all("plugin")), default=None)
    show = log.index("show_window", host=1)
    expect(problems, last_plugin is not None and show is not None and last_plugin < show,
           "plug-ins not all registered before the window shows")
    checks.case("plug-ins: registered in table order with their own registrar, before the window shows", problems)

    problems = in_order(log, ["view_controller_create", "plugin", "view_focus", "set_next_frame_callback",
                              "force_redraw", "frame_drawn", "show_window", "after_first_frame"])
    for event in ["view_controller_create", "set_next_frame_callback", "force_redraw", "frame_drawn"]:
        _, f = log.first(event)
        expect(problems, f and f.get("visible") == "0", f"window visible at {event}")
    shows = log.all("show_window", host=1)
    expect(problems, len(shows) == 1 and shows[0][1]["command"] == str(SW_SHOWNORMAL),
           f"expected one ShowWindow(SW_SHOWNORMAL), got {[f['command'] for _, f in shows]}")
    _, after = log.first("after_first_frame")
    expect(problems, after is not None, "first frame never reported")
    if after:
        expect(problems, after["visible"] == "1" and after["show_command"] == str(SW_SHOWNORMAL)
               and after["zoomed"] == "0" and after["iconic"] == "0", f"not shown normal: {after}")
    checks.case("visibility: hidden until the first frame, then shown normal", problems)

    problems = []
    if after:
        expect(problems, after["view"] == after["client"], f"view {after['view']} does not fill {after['client']}")
        expect(problems, after["view_parent_is_host"] == "1", "view not a child of the window")
        expect(problems, after["view_focused"] == "1", "view has no focus")
        expect(problems, after["class_icon"] == "1", "window has no class icon")
        client_w, client_h = after["client"].split(",")[2:]
        _, vc = log.first("view_controller_create")
        expect(problems, vc and (vc["width"], vc["height"]) == (client_w, client_h),
               f"view controller sized {vc and (vc['width'], vc['height'])}, client {client_w}x{client_h}")
    checks.case("view: created at the client size, embedded as the focused child filling the client area", problems)

    problems = []
    first_dwm = log.first("dwm_set")[1]
    expect(problems, first_dwm and first_dwm["attribute"] == "20" and first_dwm["value"] == "1"
           and first_dwm["host"] == "1", f"dark title bar not set at start: {first_dwm}")
    expect(problems, log.index("dwm_set") is not None and log.index("engine_create") is not None
           and log.index("dwm_set") < log.index("engine_create"), "title bar theme not applied at creation")
    theme = log.index("theme_changed", light=1)
    switched = [f for i, f in log.all("dwm_set") if theme is not None and i > theme
                and i < (log.index("action", name="claim") or 0)]
    expect(problems, switched and switched[0]["value"] == "0", "colour change did not switch to a light title bar")
    checks.case("title bar: AppsUseLightTheme 0 gives dark, a colour change switches at once", problems)

    problems = []
    claim, fonts = log.index("action", name="claim"), log.index("action", name="fonts")
    expect(problems, log.index("engine_handled") is not None, "engine was not offered the message")
    expect(problems, log.first("claim_result")[1] == {"value": "0x1234"}, "engine's result not returned")
    expect(problems, claim is not None and fonts is not None
           and not [i for i, _ in log.all("dwm_set") if claim < i < fonts],
           "a message the engine handled reached the window's own handling")
    checks.case("messages: the engine sees them first; what it handles goes no further", problems)

    problems = []
    fonts_end = log.index("action", name="dpi")
    reloads = [i for i, _ in log.all("reload_fonts") if fonts is not None and fonts_end is not None and fonts < i < fonts_end]
    expect(problems, len(reloads) == 1, "WM_FONTCHANGE did not reload the engine's fonts once")
    checks.case("fonts: WM_FONTCHANGE lets the engine reload the system fonts", problems)

    problems = []
    _, moved = log.first("after_dpi_change")
    expect(problems, moved and moved["rect"] == "40,50,1000,600", f"WM_DPICHANGED gave {moved and moved['rect']}")
    expect(problems, moved and moved["view"] == moved["client"], "view does not follow the new size")
    checks.case("DPI change: the window takes the suggested rectangle, the view follows", problems)

    problems = in_order(log, ["engine_offered message=0x2", "view_controller_destroy", "engine_shutdown",
                              "post_quit", "message_loop_end", "co_uninitialize", "unregister_class",
                              "process_detach"])
    expect(problems, not log.all("message_after_destroy"), "messages reached the engine after it ended")
    expect(problems, not log.all("call_after_destroy"), "engine called after it ended")
    expect(problems, log.first("message_loop_end")[1] == {"quit_code": "0", "engine_running": "0"},
           "engine still running when the loop ended")
    expect(problems, [f["result"] for _, f in log.all("unregister_class")][-1:] == ["1"],
           "window class not unregistered at the end")
    expect(problems, not log.all("unexpected_call"), "Linux-only engine calls used")
    expect(problems, not log.all("watchdog_close"), "the window never showed; the test engine closed it")
    expect(problems, code == 0, f"exit code {code}")
    checks.case("shutdown: closing ends the engine before the loop stops; COM ends; exit code 0", problems)


def check_dpi_theme_arguments(checks, host):
    cases = [
        # dpi, light theme value, expected rect, expected dark value (None: nothing set), how to start, arguments
        (96, 0, "10,10,1280,720", "1", None, [b"a", b"b"]),
        (120, 1, "12,12,1600,900", "0", None, []),
        (144, None, "15,15,1920,1080", None, "surrogate", [b"a", b"", b"b"]),
    ]
    for dpi, light, rect, dark, launcher, expected_args in cases:
        args = [a.decode() for a in expected_args] if not launcher else ()
        code, log, _ = host.run(args, env={"KR_TEST_ACTIONS": "close"}, dpi=dpi, light_theme=light,
                                via_launcher=launcher)
        problems = []
        expect(problems, code == 0, f"exit code {code}")
        expect(problems, window_rect(log) == rect, f"rect {window_rect(log)}, expected {rect}")
        _, asked = log.first("dpi")
        expect(problems, asked and asked["monitor_null"] == "0", f"DPI not asked for the window's monitor: {asked}")
        checks.case(f"DPI {dpi}: window at {rect}, scaled by its monitor's DPI", problems)

        problems = []
        values = [f["value"] for _, f in log.all("dwm_set", attribute=20)]
        if dark is None:
            expect(problems, not values, f"title bar changed without a theme value: {values}")
        else:
            expect(problems, values[:1] == [dark], f"dark mode set to {values}, expected {dark}")
        label = {None: "missing", 0: "0", 1: "1"}[light]
        checks.case(f"title bar: AppsUseLightTheme {label} -> dark mode {dark or 'untouched'}", problems)

        problems = []
        expect(problems, arguments(log) == expected_args, f"entry point got {arguments(log)}")
        _, head = log.first("entry_point")
        if not expected_args:
            expect(problems, head == {"argc": "0", "argv_null": "1"}, f"empty list passed as {head}")
        what = {"surrogate": "an unpaired surrogate becomes empty text in its place",
                None: "no arguments give an empty list" if not expected_args else "\"a\" \"b\" arrive in order"}
        checks.case(f"arguments: {what[launcher]}", problems)


def check_show_commands(checks, host):
    for launcher in ["minimized", "hidden"]:
        code, log, _ = host.run(env={"KR_TEST_ACTIONS": "close"}, via_launcher=launcher)
        problems = []
        expect(problems, code == 0, f"exit code {code}")
        _, after = log.first("after_first_frame")
        expect(problems, after and after["visible"] == "1" and after["show_command"] == str(SW_SHOWNORMAL)
               and after["iconic"] == "0", f"after the first frame: {after}")
        checks.case(f"visibility: started {launcher}, the window still shows normal at the first frame", problems)


def check_unusual_arguments(checks, host):
    texts = ["ü€😀", "", "x y", 'quote"d']
    code, log, _ = host.run(texts, env={"KR_TEST_ACTIONS": "close"})
    problems = []
    expect(problems, code == 0, f"exit code {code}")
    expect(problems, arguments(log) == [t.encode() for t in texts], f"entry point got {arguments(log)}")
    checks.case("arguments: non-ASCII, empty, spaced and quoted texts arrive as UTF-8", problems)


def check_failures(checks, host):
    for mode, label in [("view", "view controller refused"), ("engine", "engine not created")]:
        code, log, stderr = host.run(env={"KR_TEST_ENGINE_FAIL": mode})
        problems = []
        expect(problems, code == 1, f"exit code {code}, expected 1")
        expect(problems, not log.all("message_loop_start"), "a message loop ran")
        expect(problems, not log.all("show_window", host=1) and not log.all("plugin"),
               "window shown or plug-ins registered")
        expect(problems, not log.all("co_uninitialize"), "COM uninitialised on the failure path")
        if mode == "view":
            expect(problems, "Failed to create view controller." in stderr, f"stderr: {stderr.strip()!r}")
            expect(problems, log.all("engine_destroy", taken_over=0), "the refused engine was not ended")
        checks.case(f"failure ({label}): exit code 1, no message loop, window never shown", problems)


def check_refused_registrar(checks, host):
    code, log, _ = host.run(env={"KR_TEST_NULL_REGISTRAR": "WebViewPlugin", "KR_TEST_ACTIONS": "close"})
    problems = []
    registered = [f["name"] for _, f in log.all("plugin")]
    expect(problems, registered == [p for p in PLUGINS if p != "WebViewPlugin"], f"registered {registered}")
    expect(problems, not log.all("plugin", registrar="null"), "a plug-in was handed no registrar")
    expect(problems, window_rect(log) is not None and code == 0, "the program did not run on")
    checks.case("plug-ins: a name the engine refuses is skipped, the others register", problems)


def check_debug_console(checks, host):
    code, log, _ = host.run(env={"KR_TEST_DEBUGGER": "1", "KR_TEST_ACTIONS": "close"})
    problems = in_order(log, ["attach_console parent=1 result=0", "is_debugger_present result=1", "alloc_console",
                              "resync_output", "co_initialize"])
    expect(problems, code == 0, f"exit code {code}")
    checks.case("console: without a parent console, under a debugger, a console is opened and streams resynced",
                problems)


def main():
    if len(sys.argv) != 2:
        print("usage: host_tests.py <bin folder>", file=sys.stderr)
        return 2
    bin_dir = os.path.abspath(sys.argv[1])
    if not os.path.exists(WINE):
        print(f"SKIP: Wine not found at {WINE}")
        return SKIP
    try:
        boot = subprocess.run([WINE, "wineboot", "-i"], stdout=subprocess.DEVNULL, stderr=subprocess.DEVNULL,
                              timeout=120)
        subprocess.run([WINESERVER, "-w"], timeout=120)
        # A server that stays up spares every later start of a Wine program its own start-up of the server.
        subprocess.run([WINESERVER, "-p"], timeout=30)
        started = boot.returncode == 0 and wine(["reg", "query", r"HKCU\Control Panel\Desktop"]).returncode == 0
    except (OSError, subprocess.TimeoutExpired) as error:
        started, boot = False, error
    if not started:
        print(f"SKIP: Wine cannot start in {os.environ.get('WINEPREFIX')}: {boot}")
        return SKIP

    checks = Checks()
    with tempfile.TemporaryDirectory(prefix="kr_host_logs_") as work_dir:
        host = Host(bin_dir, work_dir)
        for group in (check_resources, check_normal_run, check_dpi_theme_arguments, check_show_commands,
                      check_unusual_arguments, check_failures, check_refused_registrar, check_debug_console):
            try:
                group(checks, host)
            except Exception as error:  # a broken group must not hide the others
                checks.case(f"{group.__name__}: ran to the end", [f"{type(error).__name__}: {error}"])
    subprocess.run([WINESERVER, "-k"], timeout=30)
    print(f"{checks.passed} passed, {checks.failed} failed")
    return 0 if checks.failed == 0 else 1


if __name__ == "__main__":
    sys.exit(main())
