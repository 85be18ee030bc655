The simulator reads the host's identity from the system file.

  $ cp "$FIXTURES/basic.json" system.json
  $ export ZT_SIM_SYSTEM=$PWD/system.json
  $ zt_cli_sim < /dev/null
  //lab7>  (no-eol)
