#!/bin/sh
# Nightly jobs. The board runs this around midnight while the daily event flag file named in
# ORVACFG.DAT (EVENT.FLG) exists; the starter board ships without it, so the event is off.
echo "Daily event ran $(date '+%m-%d-%y %H:%M')" >> EVENT.LOG
