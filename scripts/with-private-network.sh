#!/usr/bin/env bash
# Runs a command in a network namespace of its own: loopback, and one Ethernet-type interface (one end of
# a veth pair, address 192.0.2.2/24 from the documentation range) that leads nowhere. The program sees a
# wired network, as on a desk, yet nothing it starts can reach another machine.
#   with-private-network.sh program [args...]
# Needs root (or CAP_SYS_ADMIN), unshare (util-linux) and ip (iproute2). Without them: exit 77, which the
# tests count as skipped, or a failure when CI=true.
set -euo pipefail
if [ "${KR_IN_PRIVATE_NETWORK:-}" = 1 ]; then
  unset KR_IN_PRIVATE_NETWORK
  ip link set lo up
  ip link add kr-eth0 type veth peer name kr-eth1
  ip addr add 192.0.2.2/24 dev kr-eth0
  ip link set kr-eth1 up
  ip link set kr-eth0 up
  exec "$@"
fi
if ! command -v unshare >/dev/null 2>&1 || ! command -v ip >/dev/null 2>&1 || ! unshare -n true 2>/dev/null; then
  echo "with-private-network: no network namespace here (needs root, unshare and ip)" >&2
  [ "${CI:-}" = true ] && exit 1
  exit 77
fi
KR_IN_PRIVATE_NETWORK=1 exec unshare -n "$0" "$@"
