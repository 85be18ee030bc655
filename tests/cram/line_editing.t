Line editing in the interactive shell: with a terminal on standard input
(tmux gives one) and libedit installed, up-arrow recalls the previous line,
tab completes a command word and the history is kept in
$HOME/.zt_cli_history, readable by its owner only.

  $ command -v tmux >/dev/null || exit 80
  $ ldconfig -p | grep -q 'libedit\.so\.2 ' || exit 80
  $ zt_vhost create default system.json
  $ export HOME=$PWD ZT_SIM_SYSTEM=$PWD/system.json ZT_CLI_LOG=off
  $ tm() { tmux -S "$PWD/tmux.socket" "$@"; }
  $ screen() { tm capture-pane -p -t shell | grep -v '^$'; }
  $ waitFor() {
  >   for _ in $(seq 100); do screen | grep -qF -- "$1" && return; sleep 0.1; done
  >   echo "timed out waiting for: $1"; screen
  > }
  $ tm new-session -d -s shell -x 100 -y 40 zt_cli_sim
  $ waitFor '//vhost01>'

The first line runs; up-arrow brings it back and Enter runs it again.

  $ tm send-keys -t shell 'show ver' Enter
  $ waitFor 'API Version'
  $ tm send-keys -t shell Up
  $ waitFor '> show ver'
  $ tm send-keys -t shell Enter
  $ for _ in $(seq 100); do (($(screen | grep -c 'CLI Version') == 2)) && break; sleep 0.1; done
  $ screen | grep -c 'CLI Version'
  2

Tab completes "sh" after a unit's path to "show"; two tabs list the words
when more than one fits.

  $ tm send-keys -t shell '/c0/u0 sh' Tab
  $ waitFor '/c0/u0 show'
  $ tm send-keys -t shell C-u '/c0/phy0 ' Tab Tab
  $ waitFor 'set'
  $ screen | tail -2
  ?     help  set   show
  //vhost01> /c0/phy0
  $ tm send-keys -t shell C-u 'quit' Enter
  $ for _ in $(seq 50); do tm has-session -t shell 2>/dev/null || break; sleep 0.1; done

The history holds the two lines that ran (the cleared ones never ran), and
only its owner reads it.

  $ stat -c %a .zt_cli_history
  600
  $ grep -c 'show' .zt_cli_history
  2
  $ tm kill-server 2>/dev/null; true

Ctrl-C abandons the line being typed: it is neither run nor kept, and a
new prompt follows. Ctrl-D on an empty line ends the shell with status 0.

  $ tm new-session -d -s shell -x 100 -y 40 'zt_cli_sim; echo "exit status $?"; sleep 60'
  $ waitFor '//vhost01>'
  $ tm send-keys -t shell '/c0 show all'
  $ waitFor '/c0 show all'
  $ tm send-keys -t shell C-c
  $ for _ in $(seq 100); do (($(screen | grep -c '//vhost01>') == 2)) && break; sleep 0.1; done
  $ tm send-keys -t shell 'show ver' Enter
  $ waitFor 'API Version'
  $ tm send-keys -t shell C-d
  $ waitFor 'exit status'
  $ screen
  //vhost01> /c0 show all
  //vhost01> show ver
  CLI Version = 2.00.11.022
  API Version = 2.08.00.027
  //vhost01> ^D
  exit status 0
  $ grep -c 'show all' .zt_cli_history || true
  0
  $ tail -1 .zt_cli_history
  show ver
  $ tm kill-server 2>/dev/null; true

A symbolic link in the history file's place is refused, not written
through: the shell says so, keeps its history for the session only, and
the file the link names keeps its contents and mode.

  $ rm .zt_cli_history
  $ echo 'not a history' > elsewhere; chmod 644 elsewhere
  $ ln -s elsewhere .zt_cli_history
  $ tm new-session -d -s shell -x 200 -y 40 zt_cli_sim
  $ waitFor '//vhost01>'
  $ tm send-keys -t shell 'show ver' Enter
  $ waitFor 'API Version'
  $ tm send-keys -t shell Up
  $ waitFor '> show ver'
  $ screen | head -1 | sed "s|$PWD/||"
  Refusing to keep the command history through .zt_cli_history, which is not a plain file.
  $ tm send-keys -t shell C-u 'quit' Enter
  $ for _ in $(seq 50); do tm has-session -t shell 2>/dev/null || break; sleep 0.1; done
  $ cat elsewhere; stat -c %a elsewhere; readlink .zt_cli_history
  not a history
  644
  elsewhere
  $ tm kill-server 2>/dev/null; true

Without a terminal the same lines read as they always have: the prompt is
written before each read and nothing is echoed or kept.

  $ rm .zt_cli_history
  $ printf 'show ver\nshow ver\nquit\n' | zt_cli_sim
  //vhost01> CLI Version = 2.00.11.022
  API Version = 2.08.00.027
  
  //vhost01> CLI Version = 2.00.11.022
  API Version = 2.08.00.027
  
  //vhost01>  (no-eol)
  $ test -e .zt_cli_history || echo "no history"
  no history
