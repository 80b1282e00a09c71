// Solves an EPANET input file with the EPANET toolkit and prints the heads
// of the nodes and the flows of the links as JSON, by id, and the title lines
// as EPANET read them. The heads are those of time 0 (the first hydraulic
// step), which is what the import converts: an extended-period run would end
// with tanks drained or filled.
//   node risolvi.mjs RETE.inp  ->
//     {"carichi": {"1": 43.8, ...}, "portate": {"1": 0.015, ...}, "titolo": ["Prova", ...]}
// With a second file name, also saves the network there as EPANET writes it.
import { Project, Workspace, NodeProperty, LinkProperty, CountType, InitHydOption } from "epanet-js";
import { readFileSync, writeFileSync } from "node:fs";

const [percorso, salvata] = process.argv.slice(2);
const ws = new Workspace();
await ws.loadModule();
const progetto = new Project(ws);
ws.writeFile("rete.inp", readFileSync(percorso));
progetto.open("rete.inp", "rete.rpt", "");
progetto.openH();
progetto.initH(InitHydOption.NoSave);
progetto.runH();

const carichi = {};
for (let i = 1; i <= progetto.getCount(CountType.NodeCount); i++) {
  carichi[progetto.getNodeId(i)] = progetto.getNodeValue(i, NodeProperty.Head);
}
const portate = {};
for (let i = 1; i <= progetto.getCount(CountType.LinkCount); i++) {
  portate[progetto.getLinkId(i)] = progetto.getLinkValue(i, LinkProperty.Flow);
}
const { line1, line2, line3 } = progetto.getTitle();
progetto.closeH();
if (salvata) {
  progetto.saveInpFile("salvata.inp");
  writeFileSync(salvata, ws.readFile("salvata.inp", "binary"));
}
progetto.close();
console.log(JSON.stringify({ carichi, portate, titolo: [line1, line2, line3] }));
