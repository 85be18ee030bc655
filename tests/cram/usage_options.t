"--help" and "--version" answer before anything starts: any user, no
controller, and exit 0.

  $ cp "$FIXTURES/basic.json" system.json
  $ export ZT_SIM_SYSTEM=$PWD/system.json
  $ zt_vhost set system.json /host/uid=1000
  $ zt_cli_sim show
  Error: (CLI:001) Only root/administrator can run this program.
  
  
  [1]
  $ zt_cli_sim --version
  zt_cli_sim version 2.00.11.022
  $ zt_cli_sim --help
  Usage: zt_cli_sim                              an interactive shell
         zt_cli_sim COMMAND [WORD...]            runs one command ("help" lists them)
         zt_cli_sim -f FILE                      runs the commands of FILE, one a line
         zt_cli_sim --json COMMAND [WORD...]     the report as one JSON document
         zt_cli_sim --json -f FILE               the reports of FILE as one JSON document
         zt_cli_sim --dry-run COMMAND [WORD...]  makes every check of a change and changes nothing
         zt_cli_sim --dry-run -f FILE            the same for every command of FILE
         zt_cli_sim --check                      one health line and status for a monitoring system
         zt_cli_sim --metrics                    the health as Prometheus metrics
         zt_cli_sim --help                       this usage
         zt_cli_sim --version                    the version
  
  Commands and changes need root. Manual: zt_cli(8).

The version is the one "show ver" reports; other options are still
commands, refused as before.

  $ zt_vhost set system.json /host/uid=0
  $ zt_cli_sim show ver | grep -F "$(zt_cli_sim --version | cut -d' ' -f3)"
  CLI Version = 2.00.11.022
  $ zt_cli_sim --usage
  Error: (CLI:041) Invalid shell command.
  
  
  [1]
