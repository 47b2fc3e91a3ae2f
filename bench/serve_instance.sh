# A served instance of its own for a measurement on 127.0.0.1, sourced by
# the scripts that measure one (root only): a scratch state folder, an
# account and a port of their own, removed again when the script ends.
# The caller sets `reader` and `serve`, and may set `serve_extra` (more
# options for every dialpaper-serve command) before it calls start_instance.
[ "$(id -u)" -eq 0 ] || { echo "$(basename "$0"): run as root" >&2; exit 1; }

scratch=$(mktemp -d -p /run dialpaper-measure.XXXXXX)
chmod 755 "$scratch"
account="dpmeasure$$"
port=$((40000 + RANDOM % 20000))
serve_extra=()

serve_() {
  "$serve" --state "$scratch/state" --user "$account" --listen 127.0.0.1 --port "$port" \
    --reader "$reader" "${serve_extra[@]}" "$@"
}
finish_instance() {
  serve_ stop > /dev/null 2>&1 || true
  userdel "$account" 2> /dev/null || true
  groupdel "$account" 2> /dev/null || true
  rm -rf "$scratch"
}
trap finish_instance EXIT
trap 'exit 1' TERM INT HUP

# Starts it and writes the host key where an ssh client checks it.
start_instance() {
  serve_ start > /dev/null
  echo "[127.0.0.1]:$port $(cut -d' ' -f1,2 "$scratch/state/ssh_host_ed25519_key.pub")" \
    > "$scratch/known_hosts"
}
