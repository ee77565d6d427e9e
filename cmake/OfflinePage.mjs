// Makes the web page one self-contained file that works when opened from the disk: the page's
// scripts inline, and the program's WebAssembly inside, compressed and as base64, which the
// page unpacks and compiles itself, so that nothing is fetched from elsewhere.
//   usage: node OfflinePage.mjs PAGE.html PAGE.js PROGRAM.js PROGRAM.wasm OUT.html
import fs from "node:fs";
import path from "node:path";
import zlib from "node:zlib";

const [page, pageScript, program, wasm, out] = process.argv.slice(2);
if (!out) {
    console.error("usage: node OfflinePage.mjs PAGE.html PAGE.js PROGRAM.js PROGRAM.wasm OUT.html");
    process.exit(2);
}

function inlined(html, file, prefix = "") {
    const tag = `<script src="${path.basename(file)}"></script>`;
    const code = prefix + fs.readFileSync(file, "utf8");
    if (!html.includes(tag)) {
        throw new Error(`${page} has no ${tag}`);
    }
    // Inside an inline script, this would end the script.
    if (/<\/script/i.test(code)) {
        throw new Error(`${file} holds "</script", which cannot stand inside the page`);
    }
    return html.replace(tag, () => `<script>\n${code}\n</script>`);
}

// Compressed, the page is half the size: a file to e-mail.
const packed = zlib.gzipSync(fs.readFileSync(wasm), { level: 9 }).toString("base64");
// A data: address is read as a stream, unpacked as it comes and compiled as it is unpacked,
// as a served .wasm would be; decoding the base64 in script first costs several times that.
const programCode = `window.TravesiProgramCode = () =>
  fetch("data:application/gzip;base64,${packed}")
    .then((packed) => new Response(packed.body.pipeThrough(new DecompressionStream("gzip")),
                                   { headers: { "Content-Type": "application/wasm" } }));
`;
let html = fs.readFileSync(page, "utf8");
html = inlined(html, pageScript, programCode);
html = inlined(html, program);
fs.writeFileSync(out, html);
