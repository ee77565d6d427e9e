// The page around the program: its canvas, its keys, drive C: in the browser's storage, and
// what tests read (window.travesi). The program calls TravesiPage; the page never calls the
// program, it only answers or resolves the wait the program is suspended in.
'use strict';
(function () {
  const BLINK_MS = 229; // the cursor shows and hides every 16 frames of the 70 Hz text mode
  const DRIVE = '/C';
  const DUMPS = '/dumps';

  const EVENT_KEY = 1;
  const EVENT_RESIZE = 2;
  const SHIFT = 1 << 4, CTRL = 1 << 5, ALT = 1 << 6, ALT_GRAPH = 1 << 7, REPEAT = 1 << 8;

  const canvas = document.getElementById('screen');
  const monitor = document.getElementById('monitor');
  const filesPanel = document.getElementById('files');
  const messages = document.getElementById('messages');
  const endScreen = document.getElementById('ended');
  const context = canvas.getContext('2d');
  const source = document.createElement('canvas');   // the picture, pixel for pixel
  const repeated = document.createElement('canvas'); // each pixel repeated a whole number of times

  const events = [];
  let wake = null;
  let pictures = null;
  let layout = null;
  let blinkTimer = 0;
  let driveNames = [];
  let fileUrls = [];
  let syncing = false;
  let syncAgain = false;
  let driveKept = true; // false where the browser refuses the page its storage

  const fs = () => Module.FS;

  // The program's code is fetched and compiled while the runtime's script still loads; the
  // page made into one file carries it inside (TravesiProgramCode). A server that does not
  // send it as application/wasm gets it compiled all the same, once it has all come.
  function compileProgram() {
    if (window.TravesiProgramCode) {
      return WebAssembly.compileStreaming(window.TravesiProgramCode());
    }
    const code = () => fetch('travesi.wasm', {credentials: 'same-origin'});
    return WebAssembly.compileStreaming(code()).catch(() => code().then((response) => {
      if (!response.ok) {
        throw new Error('travesi.wasm: ' + response.status + ' ' + response.statusText);
      }
      return response.arrayBuffer().then((bytes) => WebAssembly.compile(bytes));
    }));
  }
  const compiledProgram = compileProgram();
  compiledProgram.catch(() => {}); // told once the runtime asks for it

  function instantiateProgram(imports, receive) {
    compiledProgram
        .then((module) => WebAssembly.instantiate(module, imports)
                              .then((instance) => receive(instance, module)))
        .catch((error) => Module.onAbort('WebAssembly: ' + error));
    return {};
  }

  function base64(bytes) {
    let text = '';
    for (let at = 0; at < bytes.length; at += 0x8000) {
      text += String.fromCharCode.apply(null, bytes.subarray(at, at + 0x8000));
    }
    return btoa(text);
  }

  function tell(text) {
    messages.textContent += text + '\n';
    console.log(text);
  }

  function push(event) {
    if (wake) {
      const resolve = wake;
      wake = null;
      resolve(event);
    } else {
      events.push(event);
    }
  }

  function litPhase() {
    return pictures.lit !== null && Math.floor(performance.now() / BLINK_MS) % 2 === 0;
  }

  function draw() {
    context.fillStyle = '#000';
    context.fillRect(0, 0, canvas.width, canvas.height);
    if (!pictures || !layout) {
      return;
    }
    source.getContext('2d').putImageData(litPhase() ? pictures.lit : pictures.unlit, 0, 0);
    const width = source.width * layout.repeatX;
    const height = source.height * layout.repeatY;
    if (repeated.width !== width || repeated.height !== height) {
      repeated.width = width;
      repeated.height = height;
    }
    const crisp = repeated.getContext('2d');
    crisp.imageSmoothingEnabled = false;
    crisp.drawImage(source, 0, 0, width, height);
    context.imageSmoothingEnabled = true;
    context.imageSmoothingQuality = 'high';
    const box = layout.box;
    context.drawImage(repeated, box.x, box.y, box.width, box.height);
  }

  function blink() {
    clearTimeout(blinkTimer);
    if (pictures && pictures.lit) {
      blinkTimer = setTimeout(() => { draw(); blink(); },
                              BLINK_MS - performance.now() % BLINK_MS + 1);
    }
  }

  function sync() {
    if (!driveKept) {
      return;
    }
    if (syncing) {
      syncAgain = true;
      return;
    }
    syncing = true;
    fs().syncfs(false, (error) => {
      syncing = false;
      if (error) {
        tell('Impossibile salvare il disco C: nel browser (' + error + ')');
      }
      if (syncAgain) {
        syncAgain = false;
        sync();
      }
    });
  }

  function link(text, path, download) {
    const a = document.createElement('a');
    const url = URL.createObjectURL(new Blob([fs().readFile(path)]));
    fileUrls.push(url);
    a.href = url;
    a.download = download;
    a.textContent = text;
    return a;
  }

  function listFiles(listing) {
    fileUrls.forEach((url) => URL.revokeObjectURL(url));
    fileUrls = [];
    filesPanel.textContent = '';
    driveNames = [];
    for (const line of listing.split('\n')) {
      if (!line) {
        continue;
      }
      const [name, png] = line.split('\t');
      const base = name.split('/').pop();
      const row = document.createElement('div');
      row.appendChild(link(name.replaceAll('/', '\\'), DRIVE + '/' + name, base));
      if (png) {
        row.appendChild(link('PNG', png, base + '.png'));
      }
      filesPanel.appendChild(row);
      driveNames.push(name);
    }
    driveNames.sort();
  }

  function fitCanvas(width, height) {
    if (canvas.width !== width || canvas.height !== height) {
      canvas.width = width;
      canvas.height = height;
      draw();
      push({flags: EVENT_RESIZE});
    }
  }

  new ResizeObserver((entries) => {
    const entry = entries[0];
    const box = entry.devicePixelContentBoxSize && entry.devicePixelContentBoxSize[0];
    if (box) {
      fitCanvas(box.inlineSize, box.blockSize);
    } else {
      const ratio = window.devicePixelRatio || 1;
      fitCanvas(Math.round(entry.contentRect.width * ratio),
                Math.round(entry.contentRect.height * ratio));
    }
  }).observe(canvas);

  canvas.addEventListener('keydown', (event) => {
    if (event.isComposing) {
      return;
    }
    event.preventDefault();
    push({
      flags: EVENT_KEY | (event.shiftKey ? SHIFT : 0) | (event.ctrlKey ? CTRL : 0) |
             (event.altKey ? ALT : 0) |
             (event.getModifierState('AltGraph') ? ALT_GRAPH : 0) | (event.repeat ? REPEAT : 0),
      code: event.code,
      key: event.key,
    });
  });
  monitor.addEventListener('mousedown', () => canvas.focus());

  window.TravesiPage = {
    showPicture(unlit, lit, width, height) {
      const image = (bytes) => new ImageData(new Uint8ClampedArray(bytes.buffer), width, height);
      pictures = {unlit: image(unlit), lit: lit ? image(lit) : null};
      if (source.width !== width || source.height !== height) {
        source.width = width;
        source.height = height;
      }
      draw();
      blink();
    },
    layout(box, repeatX, repeatY) {
      layout = {box, repeatX, repeatY};
      draw();
    },
    canvasSize() {
      return [canvas.width, canvas.height];
    },
    takeEvent() {
      return events.length ? events.shift() : null;
    },
    nextEvent() {
      return events.length ? Promise.resolve(events.shift())
                           : new Promise((resolve) => { wake = resolve; });
    },
    setState(state) {
      travesi.state = state;
    },
    snapshot(name, rgba, width, height) {
      travesi.snapshots[name] = {width, height, rgba: base64(rgba)};
    },
    driveChanged(listing) {
      listFiles(listing);
      sync();
    },
    // The printed screen as the monitor showed it, width x height, each pixel a block; the
    // PNG itself when it has no size.
    showPrint(path, width, height) {
      const printed = URL.createObjectURL(new Blob([fs().readFile(path)], {type: 'image/png'}));
      const tab = window.open('', '_blank');
      const link = tab ? null : document.createElement('a');
      if (link) {
        link.target = '_blank';
        link.textContent = 'Apri la stampa ' + path.split('/').pop();
        messages.appendChild(link);
        messages.appendChild(document.createTextNode('\n'));
      }
      const show = (url) => {
        if (tab) {
          tab.location.href = url;
        } else {
          link.href = url;
        }
      };
      if (!(width > 0 && height > 0)) {
        show(printed);
        return;
      }
      const image = new Image();
      image.onload = () => {
        const enlarged = document.createElement('canvas');
        enlarged.width = width;
        enlarged.height = height;
        const context = enlarged.getContext('2d');
        context.imageSmoothingEnabled = false;
        context.drawImage(image, 0, 0, width, height);
        enlarged.toBlob((blob) => show(URL.createObjectURL(blob)), 'image/png');
      };
      image.onerror = () => show(printed);
      image.src = printed;
    },
    toggleFullScreen() {
      if (document.fullscreenElement) {
        document.exitFullscreen();
      } else if (monitor.requestFullscreen) {
        monitor.requestFullscreen().catch(() => {});
      }
    },
  };

  const travesi = window.travesi = {
    state: 'loading',
    exitCode: null,
    snapshots: {},
    readFile(path) {
      try {
        return base64(fs().readFile(path));
      } catch (error) {
        return null;
      }
    },
    driveFiles() {
      return driveNames.slice();
    },
    // True while drive C: is being written to the browser's storage.
    storing() {
      return syncing;
    },
  };

  function programArguments() {
    const params = new URLSearchParams(location.search);
    const args = ['--dump-dir=' + DUMPS];
    if (params.has('adapter')) {
      args.push('--adapter=' + params.get('adapter'));
    }
    if (params.has('edition')) {
      args.push('--edition=' + params.get('edition'));
    }
    if (params.has('keys')) {
      args.push('--keys=' + params.get('keys'));
    }
    return args;
  }

  function storageOffered() {
    try {
      return Boolean(window.indexedDB);
    } catch (error) {
      return false; // a page the browser refuses storage to may not even ask for it
    }
  }

  // Drive C: for this session only, in memory.
  function keepDriveInMemory(FS, reason) {
    driveKept = false;
    FS.mount(FS.filesystems.MEMFS, {}, DRIVE);
    tell('Il browser non concede a questa pagina uno spazio di archiviazione' +
         (reason ? ' (' + reason + ')' : '') +
         ': i file del disco C: restano solo finché la pagina è aperta.');
  }

  // Drive C: is kept in the browser's storage; it is read back before the program starts, and
  // the program starts in it, as it would in the folder it was started from. Where the browser
  // refuses storage (a page opened from the disk may get none), C: lives in memory. Mounted as
  // soon as the runtime's script has run, the storage is read while the program compiles.
  function mountDrive() {
    const FS = fs();
    FS.mkdir(DRIVE);
    addRunDependency('drive');
    const start = () => {
      FS.chdir(DRIVE);
      removeRunDependency('drive');
    };
    if (!storageOffered()) {
      keepDriveInMemory(FS);
      start();
      return;
    }
    FS.mount(FS.filesystems.IDBFS, {}, DRIVE);
    FS.syncfs(true, (error) => {
      if (error) {
        FS.unmount(DRIVE);
        keepDriveInMemory(FS, error);
      }
      start();
    });
  }

  // Once drive C: is in the browser's storage, the page again, without the keys typed ahead.
  function restart() {
    if (syncing) {
      setTimeout(restart, 50);
      return;
    }
    const params = new URLSearchParams(location.search);
    params.delete('keys');
    const query = params.toString();
    location.href = location.pathname + (query ? '?' + query : '');
  }

  function ended(code) {
    travesi.exitCode = code;
    travesi.state = 'ended';
    if (code === 0) {
      // The program cleared its screen on the way out.
      pictures = null;
      clearTimeout(blinkTimer);
      draw();
    }
    tell('TRAVESI è terminato' + (code ? ' (codice ' + code + ')' : '') + '.');
    endScreen.hidden = false;
    endScreen.querySelector('button').focus();
    if (!syncing) {
      sync();
    }
  }

  endScreen.querySelector('button').addEventListener('click', restart);

  window.Module = {
    arguments: programArguments(),
    instantiateWasm: instantiateProgram,
    preInit: [mountDrive],
    print: tell,
    printErr: tell,
    onExit: ended,
    onAbort: (what) => {
      tell('TRAVESI si è fermato: ' + what);
      ended(1);
    },
  };

  canvas.focus();
})();
