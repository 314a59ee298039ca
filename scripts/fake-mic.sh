#!/usr/bin/env bash
# A private PulseAudio whose default source plays a 440 Hz sine (signed 16-bit, 16 kHz, mono, at 1/8 of full scale),
# for capture tests and the microphone benchmark on machines without audio hardware.
#
#   fake-mic.sh start DIR [OWNER_PID]  starts the server and the tone; prints "PULSE_SERVER=unix:..." on
#                                      success. With OWNER_PID, both are stopped as soon as that process ends,
#                                      so that a crashed test leaves nothing running.
#   fake-mic.sh stop DIR               stops both and waits for them to be gone
#
# Everything lives in DIR (runtime folder, home, logs, process ids), so that runs never share a
# server. Exit code 2: PulseAudio (or ffmpeg) is missing or could not start. Every wait has a time-out.
set -uo pipefail

usage() { echo "usage: $0 start DIR [OWNER_PID] | stop DIR" >&2; exit 64; }
[ $# -ge 2 ] && [ $# -le 3 ] || usage
action=$1
dir=$2
owner=${3:-}
run="$dir/run"
socket="$run/pulse/native"
log="$dir/fake-mic.log"

# Waits up to $1 tenths of a second for the command in the remaining arguments to succeed.
wait_for() {
  local tries=$1; shift
  while [ "$tries" -gt 0 ]; do
    "$@" >/dev/null 2>&1 && return 0
    sleep 0.1
    tries=$((tries - 1))
  done
  return 1
}

pa_env() { env HOME="$dir/home" XDG_RUNTIME_DIR="$run" PULSE_SERVER="unix:$socket" "$@"; }
pactl_t() { pa_env timeout 5 pactl "$@"; }

# Whether process $1 still runs; an exited process that nobody has reaped yet (a zombie) does not.
alive() {
  local stat
  stat=$(cat "/proc/$1/stat" 2>/dev/null) || return 1
  stat=${stat##*) }
  [ "${stat%% *}" != Z ]
}
gone() { ! alive "$1"; }

# Ends the process whose id is stored in $1: TERM, then KILL after 3 s.
end_process() {
  local file=$1 pid
  [ -f "$file" ] || return 0
  pid=$(cat "$file" 2>/dev/null)
  rm -f "$file"
  [ -n "$pid" ] && alive "$pid" || return 0
  kill -TERM "$pid" 2>/dev/null
  wait_for 30 gone "$pid" || kill -KILL "$pid" 2>/dev/null
  wait_for 20 gone "$pid"
}

stop() {
  # Called by the watchdog itself, the watchdog must not end itself before the rest.
  if [ -f "$dir/watchdog.pid" ] && [ "$(cat "$dir/watchdog.pid" 2>/dev/null)" != "$BASHPID" ]; then
    end_process "$dir/watchdog.pid"
  fi
  end_process "$dir/ffmpeg.pid"
  # The daemon writes its own pid file into the runtime folder.
  if [ -f "$run/pulse/pid" ]; then
    cp "$run/pulse/pid" "$dir/pulseaudio.pid" 2>/dev/null
    end_process "$dir/pulseaudio.pid"
  fi
  return 0
}

fail() {
  echo "fake-mic: $*" >&2
  [ -f "$log" ] && sed 's/^/fake-mic log: /' "$log" | tail -n 20 >&2
  stop
  exit 2
}

start() {
  for tool in pulseaudio pactl ffmpeg timeout; do
    command -v "$tool" >/dev/null 2>&1 || { echo "fake-mic: $tool is not installed" >&2; exit 2; }
  done
  mkdir -p "$run" "$dir/home" || fail "cannot create $dir"
  chmod 700 "$run"
  : >"$log"

  # No default.pa: only the modules this set-up needs, so nothing probes real hardware.
  pa_env timeout 10 pulseaudio -D -n --exit-idle-time=-1 --disallow-exit --disallow-module-loading=no \
    --log-target=file:"$log" --log-level=notice \
    --load="module-native-protocol-unix socket=$socket" \
    </dev/null >>"$log" 2>&1 || fail "pulseaudio did not start"
  wait_for 50 pactl_t info || fail "pulseaudio does not answer on $socket"

  # The tone plays into a null sink; its monitor, remapped into an ordinary source (Qt hides monitors),
  # is the default input. Unlike a pipe source, whose latency is fixed at 128 ms, it hands the sound over
  # as often as the recording asks. No other source: PulseAudio would move a capture there when this one
  # goes, instead of ending it (unloading the null sink takes both of its sources away).
  pactl_t load-module module-null-sink sink_name=tone rate=16000 channels=1 format=s16le >/dev/null \
    || fail "cannot load the null sink"
  pactl_t load-module module-remap-source source_name=fakemic master=tone.monitor rate=16000 channels=1 \
    format=s16le >/dev/null || fail "cannot load the remapped source"
  pactl_t set-default-source fakemic || fail "cannot make the tone source the default"

  # The tone, in real time and without end, in blocks of 10 ms; detached from our own output so that
  # callers do not wait on it.
  pa_env setsid ffmpeg -nostdin -hide_banner -loglevel error -re \
    -f lavfi -i sine=f=440:sample_rate=16000:samples_per_frame=160 -ac 1 -ar 16000 \
    -f pulse -device tone -buffer_duration 20 fake-mic-tone 2>>"$log" </dev/null >/dev/null &
  echo $! >"$dir/ffmpeg.pid"
  sleep 0.2
  kill -0 "$(cat "$dir/ffmpeg.pid")" 2>/dev/null || fail "ffmpeg stopped at once"
  if [ -n "$owner" ]; then
    # In a session of its own, so that a time-out killing the caller's process group spares it.
    setsid "$0" watch "$dir" "$owner" </dev/null >/dev/null 2>&1 &
    wait_for 20 test -s "$dir/watchdog.pid"
  fi
  echo "PULSE_SERVER=unix:$socket"
}

# Stops everything once the owner has gone.
watch() {
  echo "$BASHPID" >"$dir/watchdog.pid"
  while alive "$owner"; do sleep 1; done
  stop
  rm -f "$dir/watchdog.pid"
}

case "$action" in
  start) start ;;
  watch) [ -n "$owner" ] || usage; watch ;;
  stop) stop ;;
  *) usage ;;
esac
