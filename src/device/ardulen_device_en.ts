<?xml version='1.0' encoding='utf-8'?>
<TS version="2.1" language="en" sourcelanguage="de">
  <context>
    <name>TfrmOsslarKLD</name>
    <message>
      <source>Prozesswerte</source>
      <translation>Process values</translation>
    </message>
    <message>
      <source>Einstellbare Parameter </source>
      <translation>Adjustable parameters</translation>
    </message>
    <message>
      <source>Fest eingestellte Parameter</source>
      <translation>Fixed parameters</translation>
    </message>
    <message>
      <source>Statistik</source>
      <translation>Statistic</translation>
    </message>
    <message>
      <source>Linienschreiber</source>
      <translation>Plotter</translation>
    </message>
    <message>
      <source>Sicherheitskette</source>
      <translation>Safety chain</translation>
    </message>
    <message>
      <source>Fernentriegelung</source>
      <translation>Remote unlocking</translation>
    </message>
    <message>
      <source>Entriegelungs- /Info-Taster</source>
      <translation>Unlocking /info button</translation>
    </message>
    <message>
      <source>Feuerstoß EIN</source>
      <translation>Fire burst ON</translation>
    </message>
    <message>
      <source>Druckwächter</source>
      <translation>Pressure switch</translation>
    </message>
    <message>
      <source>Flammenmeldung</source>
      <translation>Flame message</translation>
    </message>
    <message>
      <source>Kühlluft</source>
      <translation>Cooling air</translation>
    </message>
    <message>
      <source>Vorspülung</source>
      <translation>Pre-flushing</translation>
    </message>
    <message>
      <source>Kühlen mit Verbrennungsluft</source>
      <translation>Cooling with combustion air</translation>
    </message>
    <message>
      <source>Zündtrafo</source>
      <translation>Ignition transformer</translation>
    </message>
    <message>
      <source>Gas-Ventil</source>
      <translation>Gas solenoid valve</translation>
    </message>
    <message>
      <source>Abgasklappe</source>
      <translation>Waste gas flap</translation>
    </message>
    <message>
      <source>Brenner EIN</source>
      <translation>Burner ON</translation>
    </message>
    <message>
      <source>Störung</source>
      <translation>Fault</translation>
    </message>
    <message>
      <source>Verbrennungsluft-Ventil</source>
      <translation>Combustion air valve</translation>
    </message>
    <message>
      <source>Ejektorluft-Ventil</source>
      <translation>Ejector air sol. valve</translation>
    </message>
    <message>
      <source>Vorspülung läuft</source>
      <translation>Pre-flushing running</translation>
    </message>
    <message>
      <source>Kühlluft-Ventil</source>
      <translation>Cooling air sol. valve</translation>
    </message>
    <message>
      <source>00: Startstellung</source>
      <translation>00: Start position</translation>
    </message>
    <message>
      <source>01/A1: Wartezeit</source>
      <translation>01/A1: Delay</translation>
    </message>
    <message>
      <source>A2: Sicherheitszeit im Anlauf</source>
      <translation>A2: Safety time for start-up</translation>
    </message>
    <message>
      <source>03:</source>
      <translation>03:</translation>
    </message>
    <message>
      <source>A4: Flammenbetrieb</source>
      <translation>A4: Flame operation</translation>
    </message>
    <message>
      <source>CL: Kühlung</source>
      <translation>CL: Cooling</translation>
    </message>
    <message>
      <source>P0: Vorspülen</source>
      <translation>P0: Pre-flushing</translation>
    </message>
    <message>
      <source>Luftvorlauf/Luftnachlauf</source>
      <translation>Pre-start-up air supply/Post-shutdown air supply</translation>
    </message>
    <message>
      <source>01/A1: Wartezeit</source>
      <comment>P03</comment>
      <translation>01/A1: Deley</translation>
    </message>
    <message>
      <source>P0/A0: Vorspülen oder Luftvorlauf/Luftnachlauf</source>
      <translation>P0/A0:Pre-flushing or Pre-start-up air supply / Post-shutdown air supply</translation>
    </message>
    <message>
      <source></source>
      <translation></translation>
    </message>
    <message>
      <source>01/A1: Flammensignal bei Brenner AUS vorhanden</source>
      <translation>01/A1: Flame signal present at burner OFF</translation>
    </message>
    <message>
      <source>A2: Anlauf ohne Flammenmeldung</source>
      <translation>A2: Start-up without flame message</translation>
    </message>
    <message>
      <source>A4: Flammenausfall im Betrieb</source>
      <translation>A4: Flame failure during operation</translation>
    </message>
    <message>
      <source>d0: Druckwächterkontrolle negativ</source>
      <translation>d0: Pressure switch check negative</translation>
    </message>
    <message>
      <source>d2: Anlauf ohne Druckwächtermeldung</source>
      <translation>d2: Start-up without pressure switch message</translation>
    </message>
    <message>
      <source>CL: Ausfall Kühlung</source>
      <translation>CL: Cooling failure</translation>
    </message>
    <message>
      <source>d4: Druckwächterausfall im Betrieb</source>
      <translation>d4: Pressure switch failure during operation</translation>
    </message>
    <message>
      <source>CP: Kühlluft bei Vorspülung</source>
      <translation>CP: Cooling air in pre-flushing</translation>
    </message>
    <message>
      <source>dP: Druckwächtermeldung fehlt bei Vorspülung</source>
      <translation>dP: No pressure switch message in pre-flushing</translation>
    </message>
    <message>
      <source>30: CRC-Fehler einstellbare Parameter </source>
      <translation>30: CRC error adjustable parameters </translation>
    </message>
    <message>
      <source>31: CRC-Fehler festeingestellte Parameter </source>
      <translation>31: CRC permanently set parameters </translation>
    </message>
    <message>
      <source>51: Sicherung F1 defekt oder Sicherheitskette unterbrochen</source>
      <translation>51: Fuse F1 defective or safety chain interrupted</translation>
    </message>
    <message>
      <source>52: Permanente Fernentriegelung</source>
      <translation>52: Permanent remote unlocking</translation>
    </message>
    <message>
      <source>53: Taktzyklus zu kurz</source>
      <translation>53: Clock cycle too short</translation>
    </message>
    <message>
      <source>54:</source>
      <translation>54:</translation>
    </message>
    <message>
      <source>55:</source>
      <translation>55:</translation>
    </message>
    <message>
      <source>56: Pausenzeit zu kurz</source>
      <translation>56: Off period too short</translation>
    </message>
    <message>
      <source>Eingangssignale</source>
      <translation>Input signals</translation>
    </message>
    <message>
      <source>Ausgangssignale</source>
      <translation>Output signals</translation>
    </message>
    <message>
      <source>Flammensignal</source>
      <translation>Flame signal</translation>
    </message>
    <message>
      <source>Sperrzähler</source>
      <translation>Blocking time</translation>
    </message>
    <message>
      <source>s Mindestbrenndauer</source>
      <translation>s Minimum burning time</translation>
    </message>
    <message>
      <source>s Minimale Pausenzeit</source>
      <translation>s Minimum off period</translation>
    </message>
    <message>
      <source>Status</source>
      <translation>Status</translation>
    </message>
    <message>
      <source>Programmstatus</source>
      <translation>Program step</translation>
    </message>
    <message>
      <source>Aktuelle Störmeldung</source>
      <translation>Current fault message</translation>
    </message>
    <message>
      <source>Letzte Störmeldung (P03)</source>
      <translation>Last fault message (P03)</translation>
    </message>
    <message>
      <source>Programmstatus bei letzter Störmeldung (P03)</source>
      <translation>Program status during last fault message (P03) </translation>
    </message>
    <message>
      <source>S&amp;tart</source>
      <translation>Start</translation>
    </message>
    <message>
      <source>S&amp;top</source>
      <translation>Stop</translation>
    </message>
    <message>
      <source>Abschaltschwelle</source>
      <translation>Switch off threshold</translation>
    </message>
  </context>
  <context>
    <name>ReportMissingSymbolFile</name>
    <message>
      <source>No communication to device!</source>
      <translation>No communication to device!</translation>
    </message>
    <message>
      <source>The file </source>
      <translation>The file </translation>
    </message>
    <message>
      <source> is not valid!</source>
      <translation> is not valid!</translation>
    </message>
    <message>
      <source>No Syc-files found!</source>
      <translation>No Syc-files found!</translation>
    </message>
    <message>
      <source> is missing!</source>
      <translation> is missing!</translation>
    </message>
    <message>
      <source> Syc-files found!</source>
      <translation> Syc-files found!</translation>
    </message>
    <message>
      <source>Special version!</source>
      <translation>Special version!</translation>
    </message>
    <message>
      <source>Latest Firmware found: Fw</source>
      <translation>Latest Firmware found: Fw</translation>
    </message>
    <message>
      <source>Firmware: Fw</source>
      <translation>Firmware: Fw</translation>
    </message>
    <message>
      <source> needed!</source>
      <translation> needed!</translation>
    </message>
  </context>
</TS>
