The host name in the prompt: the short name is the host name up to its first
dot; a name that is empty or whose short part holds a blank or a tab cannot be
written in a path and becomes localhost.

  $ export ZT_SIM_SYSTEM=$PWD/system.json
  $ prompt_for() {
  >   printf '{"host": {"name": "%s", "uid": 0, "machine": "x86_64"}}\n' "$1" > system.json
  >   zt_cli_sim < /dev/null; status=$?; echo; return $status
  > }

  $ prompt_for lab7.example.net
  //lab7> 
  $ prompt_for standalone
  //standalone> 
  $ prompt_for Mixed-Case.Example
  //Mixed-Case> 
  $ prompt_for ''
  //localhost> 
  $ prompt_for 'my host.example'
  //localhost> 
  $ prompt_for 'tab\there'
  //localhost> 
  $ prompt_for 'lab7.my domain'
  //lab7> 

A name longer than the 255 characters the system allows cannot be read; the
system's reason is the error.

  $ prompt_for "$(printf 'h%.0s' $(seq 300))"
  File name too long
  
  
  
  [1]
