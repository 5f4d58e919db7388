#!/bin/sh
# HELLO: the starter board's door. Greets the caller named in DOOR.SYS, reads one line and
# echoes it back. The caller's line is standard input and output, raw: the door echoes each
# key itself and ends its lines with CR LF.

cr=$(printf '\r')

# DOOR.SYS (in the board's directory) ends its lines in CR LF.
name='' minutes='' graphics=''
if [ -r DOOR.SYS ]; then
  { IFS= read -r name; IFS= read -r _; IFS= read -r _; IFS= read -r minutes
    IFS= read -r graphics; } < DOOR.SYS
fi
name=${name%"$cr"}
minutes=${minutes%"$cr"}
graphics=${graphics%"$cr"}
[ -n "$name" ] || name="caller"

if [ "$graphics" = "G" ]; then
  yellow=$(printf '\033[0;1;33m') green=$(printf '\033[0;1;32m') cyan=$(printf '\033[0;1;36m')
else
  yellow='' green='' cyan=''
fi

say() { printf '%s\r\n' "$*"; }

# On a serial device, make every read wait for a key and send the line ends as written, whatever
# mode the board left the port in; restored at the end. On the telnet relay this does nothing.
if saved=$(stty -g 2>/dev/null); then
  stty -icanon -echo -opost min 1 time 0 2>/dev/null
  trap 'stty "$saved" 2>/dev/null' EXIT
  trap 'exit 1' HUP INT TERM
fi

# One key from the caller as its byte value; nothing at end of input or after five idle minutes.
key() {
  timeout --foreground 300 dd bs=1 count=1 2>/dev/null | od -An -tu1 | tr -d ' \n'
}

say ""
say "${yellow}Hello, ${name}!${cyan} Welcome to the HELLO door."
[ -n "$minutes" ] && say "You have ${minutes} minutes left today."
printf '%s' "${green}Type a line and press ENTER: ${cyan}"

line=
while :; do
  code=$(key)
  case $code in
    '') say ""; say "No answer; back to the board."; exit 0 ;;
    13)
      # A telnet client may follow ENTER with LF or NUL; leave neither behind for the board.
      timeout --foreground 0.2 dd bs=1 count=1 2>/dev/null >/dev/null
      break ;;
    10) break ;;
    8|127)
      if [ -n "$line" ]; then
        line=${line%?}
        printf '\b \b'
      fi ;;
    *)
      if [ "$code" -ge 32 ] && [ "$code" -le 126 ] && [ ${#line} -lt 70 ]; then
        # The format is an octal escape made from a printable code, never caller text.
        # shellcheck disable=SC2059
        char=$(printf "\\$(printf '%03o' "$code")")
        line=$line$char
        printf '%s' "$char"
      fi ;;
  esac
done

say ""
say "${yellow}You typed: ${cyan}${line}"
say "Goodbye, ${name}! Back to the board..."
