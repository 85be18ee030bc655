The metrics as their consumer reads them: the collector script the
zt-cli-metrics service runs writes into a textfile directory, Debian's
prometheus-node-exporter serves it on a loopback port, curl scrapes it.

  $ zt_vhost create default system.json
  $ export ZT_SIM_SYSTEM=$PWD/system.json
  $ collector="$TESTDIR/../../packaging/systemd/zt-cli-metrics"
  $ mkdir textfile
  $ ZT_CLI=zt_cli_sim ZT_METRICS_DIR=$PWD/textfile sh "$collector"
  $ ls -A textfile
  zt_cli.prom

The exporter on a free loopback port, started and stopped by the test; the
loop only waits until it listens.

  $ port=$(python3 -c 'import socket; s = socket.socket(); s.bind(("127.0.0.1", 0)); print(s.getsockname()[1])')
  $ prometheus-node-exporter --web.listen-address=127.0.0.1:$port --collector.disable-defaults \
  >   --collector.textfile --collector.textfile.directory=$PWD/textfile > exporter.log 2>&1 &
  $ exporter=$!
  $ scrape() {
  >   for try in $(seq 300); do
  >     curl -sf "http://127.0.0.1:$port/metrics" > scraped.txt && return 0
  >     kill -0 $exporter 2> /dev/null || { cat exporter.log; return 1; }
  >     sleep 0.1
  >   done
  >   return 1
  > }
  $ scrape
  $ grep -E '^node_textfile_scrape_error|^node_textfile_mtime_seconds' scraped.txt | sed 's/} .*/} .../'
  node_textfile_mtime_seconds{file="*/textfile/zt_cli.prom"} ... (glob)
  node_textfile_scrape_error 0
  $ grep -E '^zt_(health_state|unit_state|drive_state)' scraped.txt | grep -E 'health|/c1/u2"|/c3/p6"'
  zt_drive_state{controller="c3",path="/c3/p6"} 1
  zt_health_state 2
  zt_unit_state{controller="c1",path="/c1/u2"} 2

Every series written is served.

  $ grep -c '^zt_' textfile/zt_cli.prom > written.txt
  $ grep -c '^zt_' scraped.txt | diff written.txt -

A half-written file is what the rename keeps the exporter from reading: it
would fail the whole textfile collector.

  $ head -c 3000 textfile/zt_cli.prom > textfile/broken.prom
  $ scrape
  $ grep '^node_textfile_scrape_error' scraped.txt
  node_textfile_scrape_error 1
  $ rm textfile/broken.prom

One controller failing: the others' series stay, and the failing one is
marked.

  $ zt_vhost fault system.json op=ioctl path=/dev/zte254 errno=EIO times=1000
  $ ZT_CLI=zt_cli_sim ZT_METRICS_DIR=$PWD/textfile sh "$collector"
  $ scrape
  $ grep -E '^(node_textfile_scrape_error|zt_controller_scrape_success)' scraped.txt
  node_textfile_scrape_error 0
  zt_controller_scrape_success{controller="c0"} 1
  zt_controller_scrape_success{controller="c1"} 1
  zt_controller_scrape_success{controller="c2"} 1
  zt_controller_scrape_success{controller="c3"} 1
  zt_controller_scrape_success{controller="c4"} 0
  $ zt_vhost clear-faults system.json

A collector run that cannot write leaves the file it had and fails, so the
timer's service shows failed.

  $ cp textfile/zt_cli.prom kept.prom
  $ ZT_CLI=false ZT_METRICS_DIR=$PWD/textfile sh "$collector"
  [1]
  $ ls -A textfile; cmp kept.prom textfile/zt_cli.prom
  zt_cli.prom

  $ kill $exporter; wait $exporter 2> /dev/null || true

The service and its timer as the package installs them; systemd finds
nothing wrong in them (the service pointed at the collector here).

  $ units="$TESTDIR/../../packaging/systemd"
  $ mkdir units
  $ sed "s|^ExecStart=.*|ExecStart=$(realpath "$collector")|" "$units/zt-cli-metrics.service" > units/zt-cli-metrics.service
  $ cp "$units/zt-cli-metrics.timer" units/
  $ systemd-analyze verify --man=no units/zt-cli-metrics.timer units/zt-cli-metrics.service
  $ grep -h -E '^(ExecStart|OnUnitActiveSec|WantedBy)=' "$units"/zt-cli-metrics.*
  ExecStart=/usr/libexec/zt-cli/zt-cli-metrics
  OnUnitActiveSec=1min
  WantedBy=timers.target
