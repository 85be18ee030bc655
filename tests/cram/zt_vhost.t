zt_vhost makes system files from presets and injects and clears faults.

  $ zt_vhost presets
  arch3    one controller of architecture 3 (legacy driver zw-xxxx)
  arch4    one controller of architecture 4 (zw-5xxx)
  arch6    one controller of architecture 6 (zw-5xxx)
  arch7    one controller of architecture 7 (zw-sas, sysfs)
  arch8    one controller of architecture 8 (zw-sas, sysfs)
  arch9    one controller of architecture 9 (zw-nv)
  arch10   one controller of architecture 10 (zw-sas, sysfs)
  blank4   arch4 without units, every drive free
  blank6   arch6 without units, every drive free
  blank8   arch8 without units, every drive free
  blank10  arch10 without units, twelve drives free
  default  mixed: architectures 10, 8, 6, 4 and 3 on hosts 0..4
  large    four controllers of architecture 10 with 128 ports each
  two_5200m two controllers of architecture 6 with two enclosures each
  vm       two controllers behind virtual-machine drivers (zw-sas_vm50, zw-5xxx_vm40)

  $ zt_vhost create nonesuch system.json
  zt_vhost: no preset "nonesuch" (see zt_vhost presets)
  [2]
  $ zt_vhost create default system.json
  $ show() { python3 -c "import json,sys; d=json.load(open('system.json')); print(json.dumps(eval(sys.argv[1]), sort_keys=True))" "$1"; }
  $ show '[(c["driver"], c["host"], c.get("archId")) for c in d["controllers"]]'
  [["zw-sas", 0, 10], ["zw-sas", 1, 8], ["zw-5xxx", 2, 6], ["zw-5xxx", 3, 5], ["zw-xxxx", 4, null]]

Faults are written into the file, one object each.

  $ zt_vhost fault system.json request=0x108 errno=EBUSY times=3
  $ zt_vhost fault system.json parameter=0x0402:8 firmware-error=0x010C detail=first "detail=second text"
  $ zt_vhost fault system.json op=open path=/proc/scsi/scsi errno=EACCES
  $ zt_vhost fault system.json request=0x1F legacy-status=0xC4 legacy-flags=0
  $ zt_vhost fault system.json lock-held host=2
  $ show 'd["faults"]'
  [{"errno": "EBUSY", "request": 264, "times": 3}, {"details": ["first", "second text"], "firmwareError": 268, "parameter": "0x0402:8"}, {"errno": "EACCES", "op": "open", "path": "/proc/scsi/scsi"}, {"legacyFlags": 0, "legacyStatus": 196, "request": 31}]
  $ show 'd["controllers"][2]["lock"]'
  {"holder": "another client"}

An enclosure's pages fail with "Enclosure not present" once it is marked
failing: all of them, or the listed page codes (SES) or buffer ids (SAF-TE).

  $ zt_vhost fault system.json enclosure-failing host=1 position=0
  $ zt_vhost fault system.json enclosure-failing host=2 position=0 pages=1,2
  $ show '[e.get("failing") for c in d["controllers"] for e in c.get("enclosures", [])]'
  [null, true, [1, 2]]
  $ zt_vhost fault system.json enclosure-failing host=1 position=3
  zt_vhost: no enclosure at position 3 on host 1
  [1]
  $ zt_vhost fault system.json enclosure-failing host=3 position=0
  zt_vhost: no enclosure at position 0 on host 3
  [1]
  $ zt_vhost fault system.json enclosure-failing host=1 position=0 pages=1,x
  zt_vhost: bad page list "1,x"
  [1]

Words that do not make a fault are refused and change nothing.

  $ zt_vhost fault system.json times=2
  zt_vhost: no effect: give errno=, driver-status=, firmware-error= or legacy-status=
  [1]
  $ zt_vhost fault system.json errno=EWHAT
  zt_vhost: unknown errno "EWHAT"
  [1]
  $ zt_vhost fault system.json lock-held host=9
  zt_vhost: no controller on host 9
  [1]
  $ zt_vhost fault system.json
  usage: zt_vhost presets
         zt_vhost create PRESET FILE
         zt_vhost fault FILE KEY=VALUE...
         zt_vhost fault FILE lock-held host=N [holder=TEXT]
         zt_vhost fault FILE enclosure-failing host=N position=P [pages=LIST]
         zt_vhost clear-faults FILE
         zt_vhost advance FILE SECONDS
         zt_vhost pull|insert|fail FILE host=N port=P
         zt_vhost insert FILE host=N port=P out-of-view
         zt_vhost post FILE [host=N] [count=N] [code=C] [severity=S]
         zt_vhost image controller FILE [version=TEXT] [arch=N] [srl=N] [srl2=N]
                  [branch=N] [build=N] [size=BYTES] [corrupt=checksum|size|family]
         zt_vhost image drive FILE [model=TEXT] [version=TEXT] [size=BYTES]
                  [corrupt=checksum|size|family]
         zt_vhost image enclosure FILE [model=BOARD] [version=A.BB.CC.DD] [size=BYTES]
                  [family=esm|other|raw] [type=1|2] [target=HEX16]
                  [corrupt=checksum|size|family]
         zt_vhost restart FILE host=N
         zt_vhost set FILE /POINTER=VALUE...
  
  fault keys: op=ioctl|open|read|write  path=PATH  request=CODE  parameter=0xTTTT:I
              access=read|write  skip=N  times=N  and one effect: errno=NAME|NUMBER  driver-status=CODE
              firmware-error=CODE [detail=TEXT [detail=TEXT]]
              legacy-status=BYTE [legacy-flags=BYTE]
  [2]
  $ show 'len(d["faults"])'
  4

  $ zt_vhost clear-faults system.json
  $ show '["faults" in d] + ["lock" in c for c in d["controllers"]]'
  [false, false, false, false, false, false]
  $ show '[e.get("failing") for c in d["controllers"] for e in c.get("enclosures", [])]'
  [null, null, null]

"set" puts a value (JSON, or a bare word as text) at a JSON pointer, for
states no preset makes; a word that does not apply, or a result that is no
longer a system, changes nothing.

  $ zt_vhost set system.json /controllers/0/bbu/status=WeakBat '/controllers/0/units/0/name="big store"'
  $ show '[d["controllers"][0]["bbu"]["status"], d["controllers"][0]["units"][0]["name"]]'
  ["WeakBat", "big store"]
  $ zt_vhost set system.json /controllers/0/bbu/status=OK /controllers/0/host=oops
  zt_vhost: controllers[0].host: expected a number
  [1]
  $ zt_vhost set system.json controllers=[]
  zt_vhost: expected /POINTER=VALUE: "controllers=[]"
  [1]
  $ show 'd["controllers"][0]["bbu"]["status"]'
  "WeakBat"
