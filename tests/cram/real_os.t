zt_cli runs on the real operating system: its identity comes from there,
whatever ZT_SIM_SYSTEM names.

  $ cp "$FIXTURES/nonroot.json" system.json
  $ export ZT_SIM_SYSTEM=$PWD/system.json
  $ if [ "$(id -u)" = 0 ]; then
  >   expected="//$(hostname | cut -d. -f1)> "
  > else
  >   expected="Error: (CLI:001) Only root/administrator can run this program."
  > fi
  $ zt_cli < /dev/null 2>&1 | head -n 1 | grep -qxF -- "$expected" && echo real identity
  real identity
