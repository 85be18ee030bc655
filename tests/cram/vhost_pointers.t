"zt_vhost set" puts a value where a JSON pointer names it. An array
element must exist ("-" appends one), and the result must still be a valid
system: nothing is saved otherwise.

  $ zt_vhost create arch8 system.json
  $ count() { python3 -c "import json; print(len(json.load(open('system.json'))['controllers'][0]['drives']))"; }
  $ count
  14
  $ zt_vhost set system.json /controllers/0/drives/14/status=2
  zt_vhost: /controllers/0/drives/14/status: no element "14" in an array of 14 ("-" appends)
  [1]
  $ zt_vhost set system.json /controllers/0/drives/013/status=2
  zt_vhost: /controllers/0/drives/013/status: no element "013" in an array of 14 ("-" appends)
  [1]
  $ zt_vhost set system.json /controllers/0/drives/-1/status=2
  zt_vhost: /controllers/0/drives/-1/status: no element "-1" in an array of 14 ("-" appends)
  [1]
  $ zt_vhost set system.json '/controllers/0/drives/-={"status":2}'
  zt_vhost: controllers[0].drives[14]: expected a port
  [1]
  $ count
  14
  $ zt_vhost set system.json /controllers/0/drives/13/status=2
  $ zt_vhost set system.json '/controllers/0/drives/-={"port":14,"model":"Added"}'
  $ count
  15
