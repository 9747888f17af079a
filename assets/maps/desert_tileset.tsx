<?xml version="1.0" encoding="UTF-8"?>
<tileset version="1.10" tiledversion="1.10.2" name="desert" tilewidth="64" tileheight="64" tilecount="8" columns="4">
 <image source="desert_tileset.png" width="256" height="128"/>
 <tile id="0">
  <properties>
   <property name="accessable" value="true"/>
  </properties>
 </tile>
 <tile id="1">
  <properties>
   <property name="accessable" value="true"/>
  </properties>
 </tile>
 <tile id="2">
  <properties>
   <property name="accessable" value="true"/>
  </properties>
 </tile>
 <tile id="3">
  <properties>
   <property name="accessable" value="true"/>
  </properties>
 </tile>
 <tile id="4">
  <properties>
   <property name="accessable" value="false"/>
  </properties>
 </tile>
 <tile id="5">
  <properties>
   <property name="accessable" value="false"/>
  </properties>
 </tile>
 <tile id="6">
  <properties>
   <property name="accessable" value="false"/>
  </properties>
 </tile>
 <tile id="7">
  <properties>
   <property name="accessable" value="false"/>
  </properties>
 </tile>
</tileset>
